// pay records a payment or corrects one, then shows the admission's payments with their total.
#include "cli_runner.hpp"

namespace halvoran::cli_testing {
namespace {

using ::testing::HasSubstr;

class CliPayments : public CliTest {
protected:
    // Goes through run(), so the calls of one test share its sample database and a later call sees
    // the payments of the earlier ones.
    Outcome pay(std::vector<std::string> extra) {
        std::vector<std::string> arguments{"--json", "pay", "A7"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return run(arguments);
    }
    // Joins number and amount into one text, such as "0042=0.2", so that a match cannot take the
    // number from one payment and the amount from another. The order is that of the document.
    static std::vector<std::string> receipts(const nlohmann::ordered_json& document) {
        std::vector<std::string> out;
        for (const auto& p : document["payments"]["ItemPayment"])
            out.push_back(p["ORNumber"].get<std::string>() + "=" + p["Amount"].get<std::string>());
        return out;
    }
};

TEST_F(CliPayments, ARecordedPaymentJoinsTheListAndTheTotalIsExact) {
    // 0.1 and 0.2 have no exact binary form, and their sum as doubles is not 0.3, so rounding in
    // the total would show.
    const Outcome before =
        pay({"--amount", "0.1", "--date", "3/8/2011", "--or", "0040", "--user", "U1"});
    ASSERT_EQ(before.status, 0) << before.err;
    const auto first = parsed(before);
    const Outcome result =
        pay({"--amount", "0.2", "--date", "3/9/2011", "--or", "0042", "--user", "U1"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto document = parsed(result);
    EXPECT_EQ(document["recorded"]["Amount"], "0.2");
    // 3/9/2011 is read with the month first: 9 March, not 3 September.
    EXPECT_EQ(document["recorded"]["DateofPayment"], "2011-03-09");
    EXPECT_EQ(receipts(document).back(), "0042=0.2");
    // Exact: the sample's 7500.75 plus 0.1 and 0.2.
    EXPECT_EQ(document["payments"]["TotalPayments"], "7501.05");
    EXPECT_EQ(first["payments"]["TotalPayments"], "7500.85");
}

TEST_F(CliPayments, ACorrectionChangesThePaymentUnderItsOldReceipt) {
    const Outcome result = pay({"--amount", "5100", "--date", "2011-03-03", "--or", "0031A",
                                "--old-or", "0031", "--user", "U2"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto document = parsed(result);
    EXPECT_EQ(document["corrected"]["OldORNumber"], "0031");
    EXPECT_THAT(receipts(document), ::testing::Contains("0031A=5100"));
    // Without this check the test would also pass if 0031A were added beside the old payment.
    EXPECT_THAT(receipts(document), ::testing::Not(::testing::Contains("0031=5000")));
}

TEST_F(CliPayments, TheSameReceiptTwiceIsRefusedByTheDatabase) {
    // The first payment has to succeed, or the refusal of the second would say nothing about the
    // repeated receipt.
    ASSERT_EQ(pay({"--amount", "10", "--date", "3/9/2011", "--or", "0050", "--user", "U1"}).status,
              0);
    const Outcome again =
        pay({"--amount", "10", "--date", "3/9/2011", "--or", "0050", "--user", "U1"});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.errLines().size(), 1u);
    EXPECT_THAT(again.err, HasSubstr("Payments.InsertPayment"));
    EXPECT_EQ(again.out, "");
}

TEST_F(CliPayments, TheTextViewShowsTheSamePayments) {
    const Outcome result = run(
        {"pay", "A7", "--amount", "1500", "--date", "3/9/2011", "--or", "0042", "--user", "U1"});
    ASSERT_EQ(result.status, 0) << result.err;
    // 7500.75 of the sample plus 1500.
    EXPECT_THAT(result.out, HasSubstr("TotalPayments  9000.75"));
    EXPECT_THAT(result.out, ::testing::ContainsRegex("0042 +2011-03-09 +1500"));
}

}  // namespace
}  // namespace halvoran::cli_testing
