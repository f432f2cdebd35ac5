// post and compute --save: the claim's fixed slots are filled before posting, and the stored
// computation becomes the admission's actual charges.
#include "cli_runner.hpp"

namespace halvoran::cli_testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class CliPost : public CliTest {
protected:
    // Asks the tool in a new process, so it sees only what the post command really stored in the
    // database file.
    std::vector<std::string> posted() {
        const auto document = parsed(run({"--json", "list", "posted", "", "--type", "3"}));
        std::vector<std::string> out;
        for (const auto& row : document["rows"]) out.push_back(row["AdmNumber"].get<std::string>());
        return out;
    }
};

TEST_F(CliPost, AShortClaimIsFilledToItsSlotsAndPosted) {
    // The filled counts are the empty entries added to reach the fixed slots: diagnoses 3 + 2 = 5,
    // physicians 1 + 1 = 2, surgeons 2 + 2 = 4, anesthesiologists 1 + 3 = 4.
    const Outcome result = run({"--json", "--trace", "post", "A7", "--user", "U1"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto document = parsed(result);
    // A7 has three final diagnoses, one physician, two surgeons and one anesthesiologist.
    EXPECT_EQ(document["filled"]["FinalDiagnosis"], 2);
    EXPECT_EQ(document["filled"]["Physician"], 1);
    EXPECT_EQ(document["filled"]["Surgeon"], 2);
    EXPECT_EQ(document["filled"]["Anesthesiologist"], 3);
    EXPECT_EQ(document["PostUser"], "U1");
    EXPECT_THAT(posted(), Contains("A7"));

    // Stays empty when no line matches, and then the checks below fail. The space that ends the
    // prefix keeps out Halvo_SavePostedDataNew, the call of the second form.
    std::string call;
    for (const auto& line : result.errLines())
        if (line.rfind("Halvoran..Halvo_SavePostedData ", 0) == 0) call = line;
    EXPECT_THAT(call, HasSubstr("'A7'"));
    EXPECT_THAT(call, HasSubstr("'U1'"));
}

TEST_F(CliPost, TheSecondFormSendsTheIcdCodes) {
    const Outcome result = run({"--trace", "post", "A7", "--second-form", "--user", "U1"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::string call;
    for (const auto& line : result.errLines())
        if (line.rfind("Halvoran..Halvo_SavePostedDataNew ", 0) == 0) call = line;
    // The three codes of A7 and two empty ones make up the five diagnosis slots.
    EXPECT_THAT(call, HasSubstr("'K35.3','I10','E11.9','',''"));
}

TEST_F(CliPost, AnUnknownAdmissionSendsNothing) {
    const Outcome result = run({"--trace", "post", "A99"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errLines().back(), "halvoran: post: admission A99 not found");
    // The shorter name is part of both call names, so this rules out either form.
    EXPECT_THAT(result.err, ::testing::Not(HasSubstr("SavePostedData")));
}

TEST_F(CliPost, ASavedComputationIsWhatTheActualChargesLoadAfterwards) {
    const Outcome saved = run({"--trace", "compute", "A7", "--user", "U1", "--save"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_THAT(saved.errLines(),
                Contains("Halvoran..Halvo_SaveActualComputation_New 'A7','100007','2500',"
                         "'5250.75','1200.5','8000','2000','4000','1200.5','0','500','1250.75',"
                         "'0','8000','U1','1','1',0,''"));
    const auto claim = parsed(run({"--json", "show", "A7"}));
    // The totals follow from the call above: actual 2500 + 5250.75 + 1200.5 + 8000 = 16951.25, and
    // Halvoran 2000 + 4000 + 1200.5 + 0 = 7200.5. For drugs the patient's part is 5250.75 - 4000 =
    // 1250.75.
    const auto& actual = claim["charges"]["Actual"];
    EXPECT_EQ(actual["Drugs"]["Patient"], "1250.75");
    EXPECT_EQ(actual["Total"]["Actual"], "16951.25");
    EXPECT_EQ(actual["Total"]["Halvoran"], "7200.5");
}

TEST_F(CliPost, ComputeOfAnUnknownAdmissionIsRefusedBeforeAnythingRuns) {
    const Outcome result = run({"--trace", "compute", "A99", "--user", "U1", "--save"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errLines().back(), "halvoran: compute: admission A99 not found");
    // CreateTempTable belongs to the first step of a computation, so its absence shows that the
    // admission is checked before that.
    EXPECT_THAT(result.err, ::testing::Not(HasSubstr("CreateTempTable")));
}

}  // namespace
}  // namespace halvoran::cli_testing
