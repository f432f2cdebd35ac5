/*
 * Tests the transmittal methods of the claim record: four that only send a command and one that
 * returns a list. The commands pass their texts on as given, while the list formats its dates and
 * trims its type. Successful list calls share one recordset, but a failed call drops it from its
 * slot, so the next call hands out a new object.
 */
#include <gtest/gtest.h>

#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::ScriptedConnection;
using testing::table;

class TransmittalsTest : public testing::ScriptedTest {
protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        record = std::make_unique<clsHalvoran>();
        ASSERT_TRUE(record->InitConnection(ScriptedConnection));
        script().clearCalls();
    }
    std::unique_ptr<clsHalvoran> record;
};

// Nothing but the apostrophes is altered: the blanks around U1 stay, and 01/31/2005 and 1/31/2005
// are not brought to one form.
TEST_F(TransmittalsTest, WritesSendTheirArgumentsUnchanged) {
    record->DropTransmittal();
    record->CreateTableTransmittal("ABC", "01/31/2005");
    record->InsertTransmittal("A'7", " U1 ", "1/31/2005");
    record->UpdateClaimedPatient("A7", "U'2");
    EXPECT_EQ(script().calls(), (std::vector<std::string>{
                                    "Halvoran..Halvo_DropTransmittal",
                                    "Halvoran..Halvo_CreateTableTransmittal 'ABC','01/31/2005'",
                                    "Halvoran..Halvo_InsertTransmittal 'A''7',' U1 ','1/31/2005'",
                                    "Halvoran..Halvo_UpdateClaimedPatient 'A7','U''2'",
                                }));
}

TEST_F(TransmittalsTest, ListSendsShortDatesAndTheTrimmedType) {
    record->ListTransmittal(Date::fromCivil(2011, 3, 1), Date::fromCivil(2011, 3, 31, 14, 5, 9),
                            "  IP ");
    // A time of midnight is left out of the text, whereas 14:05:09 is added as 2:05:09 PM.
    EXPECT_EQ(script().calls().back(),
              "Halvoran..Halvo_TransmittalList '3/1/2011','3/31/2011 2:05:09 PM','IP'");
}

TEST_F(TransmittalsTest, AFailedListEmptiesItsSlot) {
    const auto first = record->ListTransmittal(Date(), Date(), "");
    // As long as calls succeed, the same object is reopened and returned.
    EXPECT_EQ(record->ListTransmittal(Date(), Date(), ""), first);
    script().fail("Halvo_TransmittalList", Error(-2147467259, "SQLite", "bad date"));
    EXPECT_HALVORAN_ERROR(record->ListTransmittal(Date(), Date(), ""), -2147467259,
                          "clsHalvoran.ListTransmittal");
    // The failure empties the slot and does more than close the list, which is why the next call
    // cannot return the old object.
    EXPECT_FALSE(modHalvoran::listSlotFilled(modHalvoran::ListSlot::Transmittals));
    script().reset();
    const auto next = record->ListTransmittal(Date(), Date(), "");
    EXPECT_NE(next, first);
    // A caller still holding the earlier list keeps a closed one, and later calls do not bring it
    // back.
    EXPECT_FALSE(first->isOpen());
    EXPECT_TRUE(next->isOpen());
}

TEST_F(TransmittalsTest, EveryMethodFailsUnderItsSourceWithoutAConnection) {
    record.reset();
    // Created after the fixture's record has closed the connection and never connected itself, so
    // the calls below fail before reaching the database.
    clsHalvoran fresh;
    EXPECT_HALVORAN_ERROR(fresh.DropTransmittal(), errc::ObjectClosed,
                          "clsHalvoran.DropTransmittal");
    EXPECT_HALVORAN_ERROR(fresh.CreateTableTransmittal("a", "b"), errc::ObjectClosed,
                          "clsHalvoran.CreateTableTransmittal");
    EXPECT_HALVORAN_ERROR(fresh.InsertTransmittal("a", "b", "c"), errc::ObjectClosed,
                          "clsHalvoran.InsertTransmittal");
    EXPECT_HALVORAN_ERROR(fresh.ListTransmittal(Date(), Date(), ""), errc::ObjectClosed,
                          "clsHalvoran.ListTransmittal");
    EXPECT_HALVORAN_ERROR(fresh.UpdateClaimedPatient("a", "b"), errc::ObjectClosed,
                          "clsHalvoran.UpdateClaimedPatient");
}

}  // namespace
}  // namespace halvoran
