// demo: the whole road of one claim on its own sample database, which it removes afterwards.
#include "cli_runner.hpp"

namespace halvoran::cli_testing {
namespace {

using ::testing::HasSubstr;

// Needs no fixture, because the demo creates the database it works on.
TEST(CliDemo, WalksTheRoadStepByStepAndCleansUp) {
    const Outcome result = runTool({"--json", "demo"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto document = parsed(result);
    const auto& steps = document["steps"];
    // Asserted, not just expected, because the steps are indexed up to 8 below.
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[3]["result"]["patient"]["IdNum"], "A7");
    EXPECT_EQ(steps[4]["result"]["TotalPayments"], "9000.75");
    // The fifth category row carries the patient's total for A7, the same 9750.75 that the compute
    // tests expect.
    EXPECT_EQ(steps[5]["result"]["categories"][4]["Patient"], "9750.75");
    EXPECT_EQ(steps[8]["result"]["rows"][0]["AdmNumber"], "A7");
    // The path is taken from the tool's own answer and looked up after it has ended, when the
    // database must be gone.
    EXPECT_FALSE(std::filesystem::exists(document["database"].get<std::string>()));
}

TEST(CliDemo, TheTextTellsEachStep) {
    const Outcome result = runTool({"demo"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("1. Create a sample claims database"));
    EXPECT_THAT(result.out, HasSubstr("9. Transmit it and mark it claimed"));
    // A successful run leaves standard error empty, so its text can be piped without stray lines.
    EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace halvoran::cli_testing
