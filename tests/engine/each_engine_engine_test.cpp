// The fixture that runs a test on every available engine: a fresh sample database each time,
// reached through the library and, for checks, directly.
#include <gtest/gtest.h>

#include <halvoran/claim/cls_halvoran.hpp>
#include <halvoran/platform/error.hpp>

#include "support/engines.hpp"

namespace halvoran {
namespace {

using testing::Contents;

// Adds nothing to the base fixture; the class gives the tests below a suite of their own.
class EachEngine : public testing::EachEngineTest {};

TEST_P(EachEngine, InitConnectionLoadsTheSampleHospitalAndActiveSignatory) {
    clsHalvoran record;
    ASSERT_TRUE(record.InitConnection(connectionString()));
    EXPECT_EQ(record.Hospital()->HospitalName(), "St. Brigid's General Hospital");
    EXPECT_EQ(record.Hospital()->Beds(), "120");
    EXPECT_EQ(record.Signatory()->SignatoryName(), "Dr. Rafael O'Brien Santos");
}

TEST_P(EachEngine, ChangesMadeDirectlyShowThroughTheLibrary) {
    // Makes both sample signatories active, after which the library picks the one that was
    // inactive before. The direct change is therefore visible to a connection made later.
    exec("UPDATE signatory SET active = 1");
    clsHalvoran record;
    ASSERT_TRUE(record.InitConnection(connectionString()));
    EXPECT_EQ(record.Signatory()->SignatoryName(), "Dr. Amparo Villanueva");
    EXPECT_EQ(scalar("SELECT count(*) FROM signatory WHERE active = 1"), "2");
    // tryExec hands back the error as text, while exec throws when the database refuses a
    // statement.
    EXPECT_NE(tryExec("INSERT INTO no_such_table VALUES (1)"), "");
    EXPECT_THROW(exec("UPDATE hospital SET hospital_id = 2"), std::runtime_error);
}

TEST_P(EachEngine, EveryTestHasItsOwnDatabase) {
    exec("DELETE FROM signatory");
    // The new database has tables but no sample rows, so the library connects and shows an empty
    // hospital name.
    const std::string empty = createDatabase(Contents::Schema);
    EXPECT_NE(empty, connectionString());
    clsHalvoran record;
    ASSERT_TRUE(record.InitConnection(empty));
    EXPECT_EQ(record.Hospital()->HospitalName(), "");
    EXPECT_EQ(scalar("SELECT count(*) FROM signatory"), "0");
}

TEST_P(EachEngine, TheSampleSignatoriesAreThereAgainInTheNextTest) {
    // Both rows are present although another test deletes them, because no database is shared
    // between tests.
    EXPECT_EQ(scalar("SELECT count(*) FROM signatory"), "2");
}

HALVORAN_ON_EVERY_ENGINE(EachEngine);

}  // namespace
}  // namespace halvoran
