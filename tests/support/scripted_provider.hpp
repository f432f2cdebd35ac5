// A provider for unit tests: it records every call text and answers from a script of
// prepared rows and failures. Registered under the name "Scripted".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <halvoran/halvoran.hpp>

namespace halvoran::testing {

inline constexpr const char* ScriptedConnection = "Provider=Scripted;Data Source=script";

// Builds a table: columns, then rows of values.
db::Table table(std::vector<std::string> columns, std::vector<std::vector<Variant>> rows = {});

class Script {
public:
    // The script of the calling thread, emptied by reset().
    static Script& current();
    static void install();  // registers the provider (once per process is enough)

    void reset();
    // Answers for a call: by its exact text, or by its procedure name ("Halvo_DiagInfo"),
    // in the order given; the last answer of a key repeats. Unanswered calls return no rows.
    void answer(const std::string& callTextOrProcedure, db::Table rows);
    void fail(const std::string& callTextOrProcedure, Error error);
    // Makes the next open of a connection fail.
    void failOpen(Error error);

    const std::vector<std::string>& calls() const { return calls_; }
    std::vector<std::string> callsTo(const std::string& procedure) const;
    void clearCalls() { calls_.clear(); }

    // Used by the scripted session.
    db::Table respond(const std::string& callText);
    std::optional<Error> takeOpenFailure();
    int opens = 0;

private:
    struct Answer {
        std::vector<db::Table> tables;
        std::optional<Error> error;
        size_t next = 0;
    };
    std::map<std::string, Answer> answers_;
    std::vector<std::string> calls_;
    std::optional<Error> openFailure_;
};

// A fixture that installs the provider and starts each test with an empty script and a
// thread whose shared slots are closed.
class ScriptedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Script& script() { return Script::current(); }
};

// Expects a call to fail with this number and source.
#define EXPECT_HALVORAN_ERROR(statement, expectedNumber, expectedSource)                      \
    do {                                                                                      \
        try {                                                                                 \
            statement;                                                                        \
            ADD_FAILURE() << "no error from " #statement;                                     \
        } catch (const ::halvoran::Error& e_) {                                               \
            EXPECT_EQ(e_.number(), static_cast<int32_t>(expectedNumber)) << e_.description(); \
            EXPECT_EQ(e_.source(), expectedSource) << e_.description();                       \
        }                                                                                     \
    } while (0)

inline constexpr const char* UnknownText = "An unknown error has occurred!";

}  // namespace halvoran::testing
