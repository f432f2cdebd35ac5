// --trace: every call text the library sends, one per line on standard error, as built, and
// the connection string only with its password hidden.
#include "cli_runner.hpp"

namespace halvoran::cli_testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class CliTrace : public CliTest {};

TEST_F(CliTrace, APaymentShowsItsCallTextExactly) {
    const Outcome result = run({"--trace", "pay", "A7", "--amount", "1500", "--date", "3/9/2011",
                                "--or", "0042", "--user", "U1"});
    ASSERT_EQ(result.status, 0) << result.err;
    // ElementsAre fixes the full list and its order: the connection is opened, the signatory and
    // hospital are read, the payment is inserted, and the payments are read again for the output.
    // An additional call anywhere fails the test.
    EXPECT_THAT(result.errLines(),
                ElementsAre("-- open Provider=SQLite;Data Source=" + samplePath(),
                            "Halvoran..Halvo_ActiveSignatory", "Halvoran..Halvo_HospitalInfo",
                            "Halvoran..Halvo_InsertPayment 'A7','1500','3/9/2011','0042','U1'",
                            "Halvoran..Halvo_PaymentInfo 'A7'"));
    // The trace must stay out of standard output, which may be parsed as JSON.
    EXPECT_THAT(result.out, Not(HasSubstr("Halvoran..")));
}

TEST_F(CliTrace, BothDateFormsAndDecimalsGoInAsTheLibraryWritesThem) {
    const Outcome result = run({"--trace", "pay", "A7", "--amount", "250.50", "--date",
                                "2011-03-09", "--or", "0043", "--user", "U1"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The call text holds the library's own forms: 250.50 becomes '250.5' and 2011-03-09 becomes
    // '3/9/2011'.
    EXPECT_THAT(result.errLines(),
                Contains("Halvoran..Halvo_InsertPayment 'A7','250.5','3/9/2011','0043','U1'"));
}

TEST_F(CliTrace, ACorrectionSendsTheEditCall) {
    const Outcome result = run({"--trace", "pay", "A7", "--amount", "1500", "--date", "3/9/2011",
                                "--or", "0042", "--old-or", "0031", "--user", "U1"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The new receipt stands before the old one in this call: 0042 replaces 0031.
    EXPECT_THAT(result.errLines(),
                Contains("Halvoran..Halvo_EditPayment 'A7','1500','3/9/2011','0042','0031','U1'"));
}

TEST_F(CliTrace, ProcedureCommandsShowTheirNamedArguments) {
    const Outcome result = run({"--trace", "compute", "A7", "--user", "U1"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The first two calls pass their arguments by name, the third by position, so the texts differ
    // in form.
    EXPECT_THAT(result.errLines(),
                Contains("Halvoran..Halvo_CreateTempTable @strIdNum='A7', @strUserID='U1'"));
    EXPECT_THAT(result.errLines(),
                Contains("Halvoran..Halvo_AutoComputeCharges @IdNum='A7', @strUserID='U1'"));
    EXPECT_THAT(result.errLines(), Contains("Halvoran..Halvo_GetTempAmounts '4','A7','U1'"));
}

TEST_F(CliTrace, ApostrophesAppearDoubledAsSent) {
    const Outcome result = run({"--trace", "list", "outpatients", "O'N"});
    ASSERT_EQ(result.status, 0) << result.err;
    // O'N is sent as 'O''N'. The doubled apostrophe is how SQL writes one inside a literal; a
    // single one would end the literal early.
    EXPECT_THAT(result.errLines(), Contains("Halvoran..Halvo_PatientOPList 'O''N','1','1'"));
}

TEST_F(CliTrace, ThePasswordOfTheConnectionStringIsHidden) {
    // Calls runTool directly because run() would add its own --db, without a password.
    const Outcome result =
        runTool({"--db", "Provider=SQLite;Data Source=" + samplePath() + ";Password=s3cret",
                 "--trace", "hospital"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.errLines(),
                Contains("-- open Provider=SQLite;Data Source=" + samplePath() + ";Password=****"));
    // Joins both streams, so the password may appear in neither.
    EXPECT_THAT(result.err + result.out, Not(HasSubstr("s3cret")));
}

TEST_F(CliTrace, TheTraceStillShowsACallThatFails) {
    const Outcome result = run({"--trace", "pay", "A99", "--amount", "5", "--date", "3/9/2011",
                                "--or", "1", "--user", "U1"});
    EXPECT_EQ(result.status, 1);
    const auto lines = result.errLines();
    // Fatal, because with fewer than two lines the unsigned index below would wrap around.
    ASSERT_GE(lines.size(), 2u);
    // The call is traced before its result is known, so its text comes just ahead of the error
    // message.
    EXPECT_EQ(lines[lines.size() - 2],
              "Halvoran..Halvo_InsertPayment 'A99','5','3/9/2011','1','U1'");
    EXPECT_THAT(lines.back(), ::testing::StartsWith("halvoran: Payments.InsertPayment: "));
}

TEST_F(CliTrace, WithoutTraceNothingButTheOutputIsWritten) {
    const Outcome result = run({"list", "inpatients"});
    ASSERT_EQ(result.status, 0);
    // Standard error must be completely empty, without even the line that names the opened
    // connection.
    EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace halvoran::cli_testing
