// Engine tests: a fresh reference claims database (schema, procedures, sample data) per test.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace halvoran::testing {

// A folder for the files of one test, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The sample database's connection string; createDatabase(false) gives one without samples.
    const std::string& connectionString() const { return connection_; }
    std::string createDatabase(bool withSample, const std::string& name = "claims.db");
    const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_;
    std::string connection_;
};

}  // namespace halvoran::testing
