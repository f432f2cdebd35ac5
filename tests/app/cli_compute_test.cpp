// compute: the eight amounts of the database's computation with the patient's share of each
// category, exact, in the table and in JSON alike.
#include "cli_runner.hpp"

namespace halvoran::cli_testing {
namespace {

using ::testing::ContainsRegex;

class CliCompute : public CliTest {
protected:
    // Category -> "actual benefit patient".
    std::map<std::string, std::string> amounts(const std::vector<std::string>& arguments) {
        // Joins the three amounts of a row into one string, so a single comparison covers them and
        // their exact digits. The status check is EXPECT because ASSERT macros need a function
        // that returns void.
        const Outcome result = run(arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        std::map<std::string, std::string> out;
        const auto document = parsed(result);
        for (const auto& row : document["categories"])
            out[row["Category"].get<std::string>()] = row["Actual"].get<std::string>() + " " +
                                                      row["Benefit"].get<std::string>() + " " +
                                                      row["Patient"].get<std::string>();
        return out;
    }
};

TEST_F(CliCompute, AnInPatientsBenefitIsLimitedByTheSchedule) {
    const auto a7 = amounts({"--json", "compute", "A7", "--user", "U1"});
    // The patient pays what the benefit leaves: 2500 less 2000 is 500.
    EXPECT_EQ(a7.at("RoomAndBoard"), "2500 2000 500");  // the daily rate
    EXPECT_EQ(a7.at("Drugs"), "5250.75 4000 1250.75");  // the ceiling
    // Below its limit an amount is covered in full, and the patient's share prints as a plain 0.
    EXPECT_EQ(a7.at("Others"), "1200.5 1200.5 0");
    // The three benefits above already add up to 7200.5, so the categories not checked here add no
    // benefit, only 8000 to the actual amount.
    EXPECT_EQ(a7.at("Total"), "16951.25 7200.5 9750.75");
}

TEST_F(CliCompute, AnOutPatientsAmountsStayExactToTheTenThousandth) {
    const auto a8 = amounts({"--json", "compute", "A8", "--user", "U1", "--out-patient"});
    // Four decimals must survive without rounding; compared as text, 320.1234 shown as 320.12
    // would fail.
    EXPECT_EQ(a8.at("Others"), "320.1234 320.1234 0");
    EXPECT_EQ(a8.at("Total"), "1120.3734 820.1234 300.25");
}

TEST_F(CliCompute, TheTableShowsTheSameAmounts) {
    const Outcome result = run({"compute", "A7", "--user", "U1"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The " +" accepts any width of padding, so the check fixes the amounts and their order but
    // not the column widths.
    EXPECT_THAT(result.out, ContainsRegex("Drugs +5250.75 +4000 +1250.75"));
    EXPECT_THAT(result.out, ContainsRegex("Total +16951.25 +7200.5 +9750.75"));
}

}  // namespace
}  // namespace halvoran::cli_testing
