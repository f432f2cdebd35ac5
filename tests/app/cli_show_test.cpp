// show: the whole claim of a sample admission, in text and in JSON with the same values.
#include "cli_runner.hpp"

namespace halvoran::cli_testing {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

class CliShow : public CliTest {};

// Every scalar of a document part, as the text view prints it.
void expectEveryValueShown(const nlohmann::ordered_json& part, const std::string& text,
                           const std::string& where) {
    for (const auto& [key, value] : part.items()) {
        // Objects and arrays are walked recursively, and the path grows with each level; an array
        // adds its index, as in show.doctors.Surgeon.0. Only strings that are not empty are
        // compared: booleans, numbers and nulls, such as PTB and PostDate, are passed over.
        if (value.is_object() || value.is_array()) {
            expectEveryValueShown(value, text, where + "." + key);
        } else if (value.is_string() && !value.get<std::string>().empty()) {
            // Finds the value anywhere in the text, so it proves that the value is shown but not
            // that it stands beside its label.
            EXPECT_THAT(text, HasSubstr(value.get<std::string>())) << where << "." << key;
        }
    }
}

TEST_F(CliShow, ASampleAdmissionShowsItsMemberDoctorsAndTotals) {
    const Outcome result = run({"show", "A7"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string& text = result.out;
    // The pattern allows only spaces between label and value, so both must be on one line whatever
    // the column width.
    EXPECT_THAT(text, ContainsRegex("CompleteName +Dela Cruz, Juan Santos"));
    EXPECT_THAT(text, ContainsRegex("MemberNumber +M-1001"));
    EXPECT_THAT(text, ContainsRegex("EmployerName +Tagum Agricultural Supply Corporation"));
    EXPECT_THAT(text, HasSubstr("Dr. Elena Marquez"));    // the physician
    EXPECT_THAT(text, HasSubstr("Dr. Samuel O'Connor"));  // the first of two surgeons
    EXPECT_THAT(text, HasSubstr("Dr. Ramon Aquino"));
    EXPECT_THAT(text, HasSubstr("Dr. Teresa Lim"));  // the anesthesiologist
    EXPECT_THAT(text, ContainsRegex("TotalPayments +7500.75"));
    EXPECT_THAT(text, ContainsRegex("Total +0 +0 +0"));  // A7's claim is not yet claimed
}

TEST_F(CliShow, JsonCarriesTheSameValuesAsTheText) {
    const Outcome text = run({"show", "A7"});
    const Outcome json = run({"--json", "show", "A7"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto claim = parsed(json);
    for (const auto* key :
         {"patient", "member", "employer", "users", "diagnoses", "doctors", "charges", "payments"})
        EXPECT_TRUE(claim.contains(key)) << key;
    EXPECT_EQ(claim["member"]["CompleteName"], "Dela Cruz, Juan Santos");
    EXPECT_EQ(claim["employer"]["EmployerNumber"], "E-501");
    EXPECT_EQ(claim["doctors"]["Surgeon"].size(), 2u);
    // Amounts are JSON strings, which keeps their decimals exact.
    EXPECT_EQ(claim["doctors"]["Surgeon"][0]["ActualPF"], "15000.5");
    EXPECT_EQ(claim["doctors"]["Physician"][0]["DatePerformed"], "2011-03-01");
    EXPECT_EQ(claim["payments"]["TotalPayments"], "7500.75");
    // The second payment; with the 5000 of the first it makes the total of 7500.75.
    EXPECT_EQ(claim["payments"]["ItemPayment"][1]["Amount"], "2500.75");
    EXPECT_EQ(claim["patient"]["PostDate"], nullptr);  // not posted: the zero date
    EXPECT_EQ(claim["patient"]["PTB"], false);
    // Takes the JSON as the reference and looks for its values in the text. A value that only the
    // text has would not be noticed.
    expectEveryValueShown(claim, text.out, "show");
}

TEST_F(CliShow, ClaimedAmountsAreSplitThreeWaysWithTotals) {
    // A11 is used because the claim totals of A7 are still zero. The loops check that all six
    // categories have their three amounts as strings, not what the amounts are.
    const auto claim = parsed(run({"--json", "show", "A11"}));
    const auto& amounts = claim["charges"]["Claim"];
    for (const auto* category :
         {"RoomAndBoard", "Drugs", "Others", "OR", "OutsideCharges", "Total"})
        for (const auto* split : {"Actual", "Halvoran", "Patient"})
            EXPECT_TRUE(amounts[category][split].is_string()) << category << " " << split;
}

TEST_F(CliShow, AnUnknownAdmissionIsOneLineAndStatusOne) {
    const Outcome result = run({"show", "A99"});
    EXPECT_EQ(result.status, 1);
    // Compares the whole stream, final newline included, so no further line can slip in.
    EXPECT_EQ(result.err, "halvoran: show: admission A99 not found\n");
    EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace halvoran::cli_testing
