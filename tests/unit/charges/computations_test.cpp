/*
 * Checks that Computations runs its procedures in a fixed order, stores the eight amounts they
 * produce and renumbers failures. Compute runs a computation procedure first, then reads four
 * actual and four computed totals, one call per category code; answerTotals() scripts those reads.
 * Amounts already stored outlive a failed Compute, so some tests run it twice on one object and
 * rely on the script handing out queued answers in order.
 */
#include <gtest/gtest.h>

#include <halvoran/charges/computations.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::ScriptedConnection;
using testing::table;

// The eight amounts, in the order Compute reads them.
struct Amounts {
    // Expected amounts are written as positional lists, so the order here, in amountsOf() and in
    // those lists has to stay the same.
    double roomAndBoardTotal, drugsTotal, othersTotal, orTotal;
    double computedRoomAndBoard, computedDrugs, computedOthers, computedOR;
};

Amounts amountsOf(const Computations& c) {
    return {c.RoomAndBoardTotal(),    c.DrugsTotal(),    c.OthersTotal(),    c.ORTotal(),
            c.ComputedRoomAndBoard(), c.ComputedDrugs(), c.ComputedOthers(), c.ComputedOR()};
}

void expectAmounts(const Computations& c, const Amounts& e) {
    const auto a = amountsOf(c);
    EXPECT_EQ(a.roomAndBoardTotal, e.roomAndBoardTotal);
    EXPECT_EQ(a.drugsTotal, e.drugsTotal);
    EXPECT_EQ(a.othersTotal, e.othersTotal);
    EXPECT_EQ(a.orTotal, e.orTotal);
    EXPECT_EQ(a.computedRoomAndBoard, e.computedRoomAndBoard);
    EXPECT_EQ(a.computedDrugs, e.computedDrugs);
    EXPECT_EQ(a.computedOthers, e.computedOthers);
    EXPECT_EQ(a.computedOR, e.computedOR);
}

std::string reader(const char* procedure, const char* code, const std::string& idNum = "A7",
                   const std::string& user = "U1") {
    // Apostrophes are not doubled here, so the text matches a real call just for values without
    // them.
    return std::string("Halvoran..") + procedure + " '" + code + "','" + idNum + "','" + user + "'";
}

const char* const Codes[] = {"1", "2", "3", "4"};

class ComputationsTest : public testing::ScriptedTest {
protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        modHalvoran::sharedConnection()->Open(ScriptedConnection);
    }
    // Each reader answers one row: actual amounts base+1..base+4, computed base+11..base+14.
    void answerTotals(double base) {
        for (int i = 0; i < 4; ++i) {
            // The keys are whole call texts for A7 and U1, so another id or user gets no rows.
            // With base 100, codes 1 to 4 answer 101 to 104 here and 111 to 114 below, which makes
            // a swapped category visible.
            script().answer(reader("Halvo_GetTempActualAmounts", Codes[i]),
                            table({"Total"}, {{base + i + 1}}));
            script().answer(reader("Halvo_GetTempAmounts", Codes[i]),
                            table({"Total"}, {{Currency::fromDouble(base + i + 11)}}));
        }
    }
};

TEST_F(ComputationsTest, StartsClosedWithZeroAmounts) {
    Computations c;
    EXPECT_FALSE(c.OpenComputations());
    expectAmounts(c, {0, 0, 0, 0, 0, 0, 0, 0});
}

TEST_F(ComputationsTest, OpenComputeTableRunsTheProcedureCommand) {
    Computations c;
    c.OpenComputeTable("A7", "U1");
    EXPECT_TRUE(c.OpenComputations());
    EXPECT_EQ(script().calls(),
              std::vector<std::string>{"Halvoran..Halvo_CreateTempTable @strIdNum='A7', "
                                       "@strUserID='U1'"});
}

TEST_F(ComputationsTest, ComputeRunsTheProcedureThenReadsTheEightAmountsInOrder) {
    answerTotals(100);
    Computations c;
    EXPECT_TRUE(c.Compute("A7", "U1"));
    std::vector<std::string> expected = {
        "Halvoran..Halvo_AutoComputeCharges @IdNum='A7', @strUserID='U1'"};
    for (const char* code : Codes) expected.push_back(reader("Halvo_GetTempActualAmounts", code));
    for (const char* code : Codes) expected.push_back(reader("Halvo_GetTempAmounts", code));
    // Nine calls, compared as a whole list, so an extra or reordered call fails the test too.
    EXPECT_EQ(script().calls(), expected);
    expectAmounts(c, {101, 102, 103, 104, 111, 112, 113, 114});
    // Compute does not raise this flag; a successful OpenComputeTable does.
    EXPECT_FALSE(c.OpenComputations());
}

TEST_F(ComputationsTest, OnlyCodeOneChoosesTheInPatientComputation) {
    // The low byte of 257 is 1, so that case shows the code is compared in full and not cut to 8
    // bits.
    const std::pair<int16_t, const char*> cases[] = {{1, "Halvo_AutoComputeCharges"},
                                                     {2, "Halvo_AutoComputeChargesOP"},
                                                     {0, "Halvo_AutoComputeChargesOP"},
                                                     {-1, "Halvo_AutoComputeChargesOP"},
                                                     {257, "Halvo_AutoComputeChargesOP"}};
    for (const auto& [code, procedure] : cases) {
        // Lets front() below be this case's computation and not the first call of an earlier case.
        script().clearCalls();
        Computations c;
        EXPECT_TRUE(c.Compute("A8", "U1", code));
        ASSERT_FALSE(script().calls().empty());
        EXPECT_EQ(script().calls().front(),
                  std::string("Halvoran..") + procedure + " @IdNum='A8', @strUserID='U1'")
            << code;
    }
}

TEST_F(ComputationsTest, ACategoryWithoutARowYieldsZero) {
    answerTotals(100);
    // Queued behind the rows from answerTotals(), so the first Compute takes the old row and the
    // second the empty table, while the other keys repeat their last row.
    script().answer(reader("Halvo_GetTempAmounts", "3"), table({"Total"}));
    script().answer(reader("Halvo_GetTempActualAmounts", "4"), table({"Total"}));
    Computations c;
    EXPECT_TRUE(c.Compute("A7", "U1"));  // first answers
    EXPECT_TRUE(c.Compute("A7", "U1"));  // the empty ones
    // The zeros replace 104 and 113 from the first run: a missing row overwrites the stored
    // amount.
    expectAmounts(c, {101, 102, 103, 0, 111, 112, 0, 114});
}

TEST_F(ComputationsTest, ANullDrugsTotalFailsAfterRoomAndBoardIsStored) {
    answerTotals(100);
    Computations c;
    ASSERT_TRUE(c.Compute("A7", "U1"));
    script().answer(reader("Halvo_GetTempActualAmounts", "1"), table({"Total"}, {{500.25}}));
    // A row holding NULL is an error, unlike a missing row, which counts as zero.
    script().answer(reader("Halvo_GetTempActualAmounts", "2"),
                    table({"Total"}, {{Variant::null()}}));
    EXPECT_HALVORAN_ERROR(c.Compute("A7", "U1"), errc::Unknown, "Computations:Compute Method");
    // Amounts are stored as they are read: 500.25 is in place when the drugs read fails, and the
    // other seven keep the values of the first run.
    expectAmounts(c, {500.25, 102, 103, 104, 111, 112, 113, 114});
}

TEST_F(ComputationsTest, EveryFailureOfComputeIsRenumbered) {
    const std::pair<const char*, std::string> failing[] = {
        {"the computation", "Halvo_AutoComputeCharges"},
        {"a reader", "Halvo_GetTempAmounts"},
    };
    for (const auto& [what, key] : failing) {
        SCOPED_TRACE(what);
        script().reset();
        script().fail(key, Error(errc::EngineError, "SQLite", "not prepared"));
        Computations c;
        EXPECT_HALVORAN_ERROR(c.Compute("A7", "U1"), errc::Unknown, "Computations:Compute Method");
    }
    // Drops the scripted failure, so the next errors come from the answers: a table without a
    // Total column, then a Total that is not a number.
    script().reset();
    script().answer("Halvo_GetTempActualAmounts", table({"Amount"}, {{1.0}}));
    Computations c;
    EXPECT_HALVORAN_ERROR(c.Compute("A7", "U1"), errc::Unknown, "Computations:Compute Method");
    // The Compute above stopped at its first read and used up one answer, so the next one gets
    // this table.
    script().answer("Halvo_GetTempActualAmounts", table({"Total"}, {{"many"}}));
    EXPECT_HALVORAN_ERROR(c.Compute("A7", "U1"), errc::Unknown, "Computations:Compute Method");
    expectAmounts(c, {0, 0, 0, 0, 0, 0, 0, 0});
}

TEST_F(ComputationsTest, AFailingSecondOpenLeavesItClosed) {
    Computations c;
    c.OpenComputeTable("A7", "U1");
    ASSERT_TRUE(c.OpenComputations());
    script().fail("Halvo_CreateTempTable", Error(errc::EngineError, "SQLite", "locked"));
    EXPECT_HALVORAN_ERROR(c.OpenComputeTable("A7", "U1"), errc::Unknown,
                          "Computations:OpenComputeTable Method");
    // The flag was true before the failing call, so a failed open has to clear it.
    EXPECT_FALSE(c.OpenComputations());
}

TEST_F(ComputationsTest, ApostrophesTravelUnchangedAsParametersAndDoubledInText) {
    Computations c;
    c.OpenComputeTable("A'7", "O'Neil");
    c.Compute("A'7", "O'Neil", 2);
    const auto& calls = script().calls();
    // One call to open, one to compute and eight reads.
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[0], "Halvoran..Halvo_CreateTempTable @strIdNum='A'7', @strUserID='O'Neil'");
    EXPECT_EQ(calls[1], "Halvoran..Halvo_AutoComputeChargesOP @IdNum='A'7', @strUserID='O'Neil'");
    // The readers build the call as text, where an apostrophe must be doubled to stay inside its
    // literal; the procedure calls above pass it as a parameter value.
    EXPECT_EQ(calls[2], "Halvoran..Halvo_GetTempActualAmounts '1','A''7','O''Neil'");
    EXPECT_EQ(calls[9], "Halvoran..Halvo_GetTempAmounts '4','A''7','O''Neil'");
}

// Cutting such a value to its ten characters would compute another admission or user.
TEST_F(ComputationsTest, ParametersLongerThanTenCharactersAreRefused) {
    Computations c;
    c.OpenComputeTable("A123456789", "ten-chars!");  // exactly ten: accepted
    ASSERT_TRUE(c.OpenComputations());
    EXPECT_HALVORAN_ERROR(c.OpenComputeTable("A7", "eleven-char"), errc::Unknown,
                          "Computations:OpenComputeTable Method");
    // The refusal also clears the flag set by the accepted call.
    EXPECT_FALSE(c.OpenComputations());
    EXPECT_HALVORAN_ERROR(c.Compute("A1234567890", "U1"), errc::Unknown,
                          "Computations:Compute Method");
    EXPECT_HALVORAN_ERROR(c.Compute("A7", "eleven-char", 2), errc::Unknown,
                          "Computations:Compute Method");
    EXPECT_EQ(script().calls().size(), 1u);  // only the accepted one reached the database
}

TEST_F(ComputationsTest, ClosedConnectionFailsBothMethods) {
    // Closes the connection opened in SetUp, so both methods fail for want of an open one.
    modHalvoran::closeAll();
    Computations c;
    EXPECT_HALVORAN_ERROR(c.OpenComputeTable("A7", "U1"), errc::Unknown,
                          "Computations:OpenComputeTable Method");
    EXPECT_HALVORAN_ERROR(c.Compute("A7", "U1"), errc::Unknown, "Computations:Compute Method");
}

}  // namespace
}  // namespace halvoran
