// batch: every admission of a list, going on past a failing claim, with a summary.
#include "cli_runner.hpp"

namespace halvoran::cli_testing {
namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;

class CliBatch : public CliTest {
protected:
    // Asks the tool itself for the admissions, so the batch tests compare its work with what the
    // list command shows instead of with fixed numbers.
    std::vector<std::string> list(const std::vector<std::string>& arguments) {
        auto all = arguments;
        // The global option and the command go in front, so a caller may end its arguments with
        // options such as --type.
        all.insert(all.begin(), {"--json", "list"});
        const auto document = parsed(run(all));
        std::vector<std::string> out;
        for (const auto& row : document["rows"]) out.push_back(row["AdmNumber"].get<std::string>());
        return out;
    }
    static std::vector<std::string> texts(const nlohmann::ordered_json& array) {
        std::vector<std::string> out;
        for (const auto& v : array) out.push_back(v.get<std::string>());
        return out;
    }
};

TEST_F(CliBatch, OneFailingClaimDoesNotStopTheOthers) {
    // The database refuses A11's posting.
    execSql(
        "CREATE TRIGGER refuse_a11 BEFORE INSERT ON posted_claim WHEN NEW.adm_number = 'A11' "
        "BEGIN SELECT RAISE(ABORT, 'A11 is held by the billing office'); END;");
    // Read before the batch runs, because this list is what its results are measured against. At
    // least three rows mean that claims other than A11 are there to succeed.
    const auto inpatients = list({"inpatients"});
    ASSERT_GE(inpatients.size(), 3u);

    const Outcome result = run({"--json", "batch", "post", "inpatients", "--user", "U1"});
    // One failed claim is enough for status 1, even though the others were posted.
    EXPECT_EQ(result.status, 1);
    const auto summary = parsed(result);
    std::vector<std::string> expectedDone;
    for (const auto& a : inpatients)
        if (a != "A11") expectedDone.push_back(a);
    // Compared without order: the test fixes which claims were done, not the sequence.
    EXPECT_THAT(texts(summary["done"]), UnorderedElementsAreArray(expectedDone));
    ASSERT_EQ(summary["failed"].size(), 1u);
    EXPECT_EQ(summary["failed"][0]["admission"], "A11");
    EXPECT_EQ(summary["failed"][0]["source"], "Halvoran..Halvoran.SaveData");
    EXPECT_THAT(summary["failed"][0]["description"].get<std::string>(),
                HasSubstr("A11 is held by the billing office"));
    // The total counts every admission tried, failed ones included. Only the last error line is
    // checked, so other lines may come before it.
    EXPECT_EQ(result.errLines().back(),
              "halvoran: batch post: 1 of " + std::to_string(inpatients.size()) + " claims failed");

    // The summary alone could be wrong, so the posted list is read back: the other claims must
    // really be stored and A11 must not be.
    const auto posted = list({"posted", "", "--type", "3"});
    for (const auto& a : expectedDone) EXPECT_THAT(posted, ::testing::Contains(a));
    EXPECT_THAT(posted, ::testing::Not(::testing::Contains("A11")));
}

TEST_F(CliBatch, PlainLinesAndASummaryWhenNotOnATerminal) {
    // The trigger aborts the insert inside the database, so the failure comes from a real save and
    // not from a check in the tool.
    execSql(
        "CREATE TRIGGER refuse_a11 BEFORE INSERT ON posted_claim WHEN NEW.adm_number = 'A11' "
        "BEGIN SELECT RAISE(ABORT, 'held'); END;");
    // The computed list of the sample holds A11 alone, hence "[1/1]" and no claim done.
    const Outcome result = run({"batch", "post", "computed"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.out, ::testing::ContainsRegex("\\[1/1\\] A11 failed: "
                                                     "Halvoran\\.\\.Halvoran\\.SaveData: .*held"));
    EXPECT_THAT(result.out, HasSubstr("post: 0 done, 1 failed\n  A11: "));
    // A progress bar redraws its line with a carriage return, so the lack of one shows that none
    // was drawn.
    EXPECT_THAT(result.err, ::testing::Not(HasSubstr("\r")));  // no progress bar
}

TEST_F(CliBatch, ComputeWithSaveMakesEveryAdmissionComputed) {
    const Outcome result = run({"batch", "compute", "inpatients", "--user", "U2", "--save"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr(" 0 failed"));
    const auto computed = list({"computed", "", "--option", "2", "--in-out", "3"});
    // Every in-patient has to turn up in the computed list, which shows that --save stored the
    // results and did not just print them.
    for (const auto& a : list({"inpatients"})) EXPECT_THAT(computed, ::testing::Contains(a));
}

TEST_F(CliBatch, AnEmptyListDoesNothing) {
    const Outcome result = run({"batch", "post", "inpatients", "Nobody"});
    // No claim to work on is a success with zero counts, not an error.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "post: 0 done, 0 failed\n");
}

TEST_F(CliBatch, AnUnknownListIsAUsageError) {
    const Outcome result = run({"batch", "post", "everyone"});
    // Status 2 marks a command line the tool cannot use, unlike status 1 for claims that failed.
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.errLines().front(), ::testing::StartsWith("halvoran: batch post: "));
}

}  // namespace
}  // namespace halvoran::cli_testing
