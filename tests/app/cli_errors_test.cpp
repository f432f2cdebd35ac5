// Failures reach the user as one line on standard error with the right exit status: 2 with
// the usage for a command line the tool cannot use, 1 for everything else.
#include "cli_runner.hpp"

namespace halvoran::cli_testing {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

class CliErrors : public CliTest {};

// One command line with the start of its error line. Only a prefix is compared, so a case can
// leave the rest of the wording open.
struct UsageCase {
    std::vector<std::string> arguments;
    std::string firstLine;  // what the error line starts with
};

TEST_F(CliErrors, AValueTheToolCannotUseIsAUsageErrorAndNothingIsSent) {
    // Ends with --amount, so payWith only has to append the value under test.
    const std::vector<std::string> pay{"pay",  "A7",     "--date", "3/9/2011", "--or",
                                       "0042", "--user", "U1",     "--amount"};
    auto payWith = [&](const std::string& amount) {
        auto arguments = pay;
        arguments.push_back(amount);
        return arguments;
    };
    // The amounts cover a thousands separator, a fifth decimal, a sign, an exponent, a missing
    // leading digit and too many digits. Among the dates, 2/30/2011 has an accepted form but is no
    // day of the calendar, and another carries a time of day. The last cases are an unknown
    // command, a command without its arguments and an empty command line.
    const std::vector<UsageCase> cases{
        {payWith("1,500"), "halvoran: pay: --amount: \"1,500\" is not an amount"},
        {payWith("1500.12345"), "halvoran: pay: --amount: \"1500.12345\" is not an amount"},
        {payWith("-5"), "halvoran: pay: --amount: \"-5\" is not an amount"},
        {payWith("1e3"), "halvoran: pay: --amount: \"1e3\" is not an amount"},
        {payWith(".5"), "halvoran: pay: --amount: \".5\" is not an amount"},
        {payWith("12345678901234.5678"), "halvoran: pay: --amount: 12345678901234.5678 has more"},
        {payWith("99999999999999999999"), "halvoran: pay: --amount: \"99999999999999999999\" is"},
        {{"pay", "A7", "--amount", "5", "--date", "2011/03/09", "--or", "1", "--user", "U1"},
         "halvoran: pay: --date: \"2011/03/09\" is not a date"},
        {{"pay", "A7", "--amount", "5", "--date", "2/30/2011", "--or", "1", "--user", "U1"},
         "halvoran: pay: --date: \"2/30/2011\" is not a date"},
        {{"pay", "A7", "--amount", "5", "--date", "3/9/2011 1:00:00 PM", "--or", "1", "--user",
          "U1"},
         "halvoran: pay: --date: "},
        {{"pay", "A7", "--amount", "5", "--date", "3/9/2011", "--or", "1"},
         "halvoran: pay: --user is required"},
        {{"list", "transmittals", "3/1/2011", "tomorrow", "IP"},
         "halvoran: list transmittals: TO: \"tomorrow\" is not a date"},
        {{"transmit", "--user", "U1", "--report-date", "31.3.2011", "A9"},
         "halvoran: transmit: --report-date: "},
        {{"compute", "A7"}, "halvoran: compute: --user is required"},
        {{"frobnicate"}, "halvoran: "},
        {{"list"}, "halvoran: list: "},
        {{}, "halvoran: "},
    };
    for (const auto& c : cases) {
        auto arguments = c.arguments;
        // With tracing on, a call that reached the library would show up on standard error, which
        // is how the check for "Halvoran.." below can prove that none was sent.
        arguments.insert(arguments.begin(), "--trace");
        const Outcome result = run(arguments);
        // Adds the arguments to each failure message that follows, so a failing case in the loop
        // can be told from the others.
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EQ(result.status, 2);
        // Stops before the first line is read from an empty list.
        ASSERT_FALSE(result.errLines().empty());
        EXPECT_THAT(result.errLines()[0], StartsWith(c.firstLine));
        EXPECT_THAT(result.err, HasSubstr("Usage: halvoran"));
        EXPECT_THAT(result.err, ::testing::Not(HasSubstr("Halvoran..")));  // no call was sent
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(CliErrors, AMissingDatabaseFileIsOneLineAndIsNotCreated) {
    const auto missing = folder() / "missing.db";
    // The folder exists and only the file is missing, so the error must come from the file itself.
    const Outcome result =
        runTool({"--db", "Provider=SQLite;Data Source=" + missing.string(), "list", "inpatients"});
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.errLines().size(), 1u) << result.err;
    EXPECT_EQ(result.errLines()[0],
              "halvoran: Halvoran.InitConnection: Cannot open the claims "
              "database \"" +
                  missing.string() + "\": no such file (error 0x80004006)");
    // SQLite creates a missing file on a plain open, so a mistyped path could leave an empty
    // database behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(result.out, "");
}

TEST_F(CliErrors, TheDefaultDatabaseIsClaimsDbInTheCurrentFolder) {
    // The test runs where no claims.db is; the default names it and fails to open it.
    const Outcome result = runTool({"hospital"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("\"claims.db\""));
}

TEST_F(CliErrors, AProcedureRefusalIsTheLibrarysErrorUnderItsSource) {
    const Outcome result =
        run({"pay", "A99", "--amount", "5", "--date", "3/9/2011", "--or", "1", "--user", "U1"});
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.errLines().size(), 1u) << result.err;
    // MatchesRegex has to match the entire line, so the source must open it and an error number of
    // eight hexadecimal digits must close it.
    EXPECT_THAT(
        result.errLines()[0],
        MatchesRegex("halvoran: Payments\\.InsertPayment: .*A99.* \\(error 0x[0-9A-F]{8}\\)"));
}

TEST_F(CliErrors, AMalformedConnectionStringNeverShowsItsPassword) {
    // Runs both ways because a trace could print the connection string even where the error
    // message does not.
    for (const bool trace : {false, true}) {
        // The last part has no "=", which makes the string malformed after the password has
        // already been read past.
        std::vector<std::string> arguments{"--db", "Data Source=x.db;Password=s3cret;broken"};
        if (trace) arguments.emplace_back("--trace");
        arguments.emplace_back("hospital");
        const Outcome result = runTool(arguments);
        EXPECT_EQ(result.status, 1);
        // One line in both runs: with tracing on, this failure must not add a line of its own.
        EXPECT_EQ(result.errLines().size(), 1u) << result.err;
        EXPECT_THAT(result.err, StartsWith("halvoran: Halvoran.InitConnection: "));
        EXPECT_THAT(result.err, ::testing::Not(HasSubstr("s3cret")));
    }
}

TEST_F(CliErrors, HelpIsNotAnError) {
    const Outcome result = runTool({"pay", "--help"});
    // Help that was asked for ends with status 0 and goes to standard output, unlike the usage
    // text shown after a wrong command line.
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr("--old-or"));
}

}  // namespace
}  // namespace halvoran::cli_testing
