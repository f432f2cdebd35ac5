// transmit: the transmittal of a user and report date, its claims inserted and marked claimed,
// and the work list closed again on every way out.
#include "cli_runner.hpp"

namespace halvoran::cli_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class CliTransmit : public CliTest {
protected:
    // The calls after InitConnection's two reads.
    static std::vector<std::string> calls(const Outcome& run) {
        // Starts at index 3, so the three opening lines written before the command's own calls are
        // dropped, and then keeps only lines that begin with the call prefix. The match is
        // case-sensitive, so a closing "halvoran: ..." error line is left out and has to be
        // checked through errLines().back().
        auto lines = run.errLines();
        std::vector<std::string> out;
        for (std::size_t i = 3; i < lines.size(); ++i)
            if (lines[i].rfind("Halvoran..", 0) == 0) out.push_back(lines[i]);
        return out;
    }
};

TEST_F(CliTransmit, APostedClaimIsTransmittedAndMarkedClaimed) {
    const Outcome result =
        run({"--trace", "transmit", "--user", "U3", "--report-date", "3/31/2011", "A9"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(calls(result),
                ElementsAre("Halvoran..Halvo_CreateTableTransmittal 'U3','3/31/2011'",
                            "Halvoran..Halvo_InsertTransmittal 'A9','U3','3/31/2011'",
                            "Halvoran..Halvo_UpdateClaimedPatient 'A9','U3'",
                            "Halvoran..Halvo_DropTransmittal"));
    EXPECT_THAT(result.out, HasSubstr("1 claim transmitted and marked claimed"));

    // A second run finds the row, so the transmittal outlives the run that made it. The report
    // date is also the last day of the range, which shows that the end day counts.
    const Outcome listed = run({"--json", "list", "transmittals", "3/1/2011", "3/31/2011", "IP"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const auto rows = parsed(listed)["rows"];
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["AdmNumber"], "A9");
    EXPECT_EQ(rows[0]["UserID"], "U3");
}

TEST_F(CliTransmit, TheReportDateGoesInAsTyped) {
    const Outcome result =
        run({"--trace", "transmit", "--user", "U3", "--report-date", "2011-03-31", "A9"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The date 2011-03-31 is passed on in the form given and is not rewritten as 3/31/2011.
    EXPECT_EQ(calls(result).front(), "Halvoran..Halvo_CreateTableTransmittal 'U3','2011-03-31'");
}

// A9 goes in first and A12 is refused. Claims are marked only after the inserts have worked, so no
// Halvo_UpdateClaimedPatient is traced, not even for A9, yet Halvo_DropTransmittal still runs as
// the last call.
TEST_F(CliTransmit, AClaimThatCannotGoInStopsTheRunAndTheWorkListIsStillClosed) {
    const Outcome result =
        run({"--trace", "transmit", "--user", "U3", "--report-date", "3/31/2011", "A9", "A12"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(calls(result),
                ElementsAre("Halvoran..Halvo_CreateTableTransmittal 'U3','3/31/2011'",
                            "Halvoran..Halvo_InsertTransmittal 'A9','U3','3/31/2011'",
                            "Halvoran..Halvo_InsertTransmittal 'A12','U3','3/31/2011'",
                            "Halvoran..Halvo_DropTransmittal"));
    EXPECT_THAT(result.errLines().back(), StartsWith("halvoran: clsHalvoran.InsertTransmittal: "));
    EXPECT_THAT(result.errLines().back(), HasSubstr("A12"));
    // The summary belongs to a successful run, so a failed one prints nothing on standard output.
    EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace halvoran::cli_testing
