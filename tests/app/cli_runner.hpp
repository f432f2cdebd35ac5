// Running the halvoran tool as a process: its exit status and what it wrote on standard
// output and standard error. CliTest gives each test a folder with a new sample database.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace halvoran::cli_testing {

struct Outcome {
    int status = -1;  // the exit status, or -1 when the process did not exit normally
    std::string out, err;

    std::vector<std::string> errLines() const;
    std::vector<std::string> outLines() const;
};

// Runs the tool with these arguments, without HALVORAN_DB in its environment unless given.
Outcome runTool(const std::vector<std::string>& arguments, const std::string& halvoranDb = "");

class CliTest : public ::testing::Test {
protected:
    CliTest();
    ~CliTest() override;

    const std::filesystem::path& folder() const { return folder_; }
    // A new database in the test's folder, made by `halvoran init`.
    std::string createDatabase(const std::string& name, bool sample);
    // The sample database of the test (made on first use).
    const std::string& sampleConnection();
    std::string samplePath();
    // Runs the tool on the sample database.
    Outcome run(std::vector<std::string> arguments);
    // Runs SQL on the sample database file directly (to prepare a failing case).
    void execSql(const std::string& sql);

private:
    std::filesystem::path folder_;
    std::string sample_;
};

// The JSON that a run printed; a test failure when it does not parse.
nlohmann::ordered_json parsed(const Outcome& run);

}  // namespace halvoran::cli_testing
