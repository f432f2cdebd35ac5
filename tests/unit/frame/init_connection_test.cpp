/*
 * Checks how clsHalvoran::InitConnection opens the shared connection and fills the record's
 * Signatory and Hospital from the first row of two stored calls. The tests script the provider's
 * answers first, then run InitConnection and look at the children, the log of calls and the shared
 * slots in modHalvoran. The children belong to one record, but the connection and the lists are
 * shared between records, so initialising or destroying one record affects the others. Errors
 * leave InitConnection with its own name as the source, while the number survives.
 */
#include <gtest/gtest.h>

#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::ScriptedConnection;
using testing::table;

// The order must match the values in hospitalRow, which are paired with these names by position.
// Beds is at index 3, and the NULL test below relies on that index.
const std::vector<std::string> HospitalColumns = {
    "HospitalName", "Address",  "AccrNumber",   "Beds",     "Category",
    "Street",       "Barangay", "Municipality", "Province", "ZipCode"};

std::vector<Variant> hospitalRow(const std::string& name) {
    // Beds is an integer here while Hospital hands it back as text, so the row also exercises the
    // conversion from 120 to "120".
    return {name,   "1 Main St", "ACC-1", int32_t(120), "T",
            "Main", "Poblacion", "Tagum", "Davao",      "8100"};
}

class InitConnectionTest : public testing::ScriptedTest {
protected:
    // A test may leave out either answer: a call with nothing scripted for it behaves like one
    // that returned no rows, and InitConnection still succeeds.
    void scriptSignatory(std::vector<std::vector<Variant>> rows) {
        script().answer("Halvoran..Halvo_ActiveSignatory",
                        table({"Signatory", "OfficialCapacity"}, std::move(rows)));
    }
    void scriptHospital(std::vector<std::vector<Variant>> rows) {
        script().answer("Halvoran..Halvo_HospitalInfo", table(HospitalColumns, std::move(rows)));
    }
};

TEST_F(InitConnectionTest, LoadsSignatoryAndHospitalFromTheFirstRows) {
    // The second row in both answers must be ignored; if the load ran on to the last row, "Dr. B"
    // and "Second" would show up below.
    scriptSignatory({{"Dr. A", "Director"}, {"Dr. B", "Other"}});
    scriptHospital({hospitalRow("St. Brigid's"), hospitalRow("Second")});
    clsHalvoran record;
    // Category2 has no column in the hospital row, so loading must leave a value set beforehand
    // alone.
    record.Hospital()->setCategory2("kept");
    EXPECT_TRUE(record.InitConnection(ScriptedConnection));

    // Comparing whole vectors fixes the order of the two calls as well as their number: signatory
    // first, then hospital.
    EXPECT_EQ(script().calls(), (std::vector<std::string>{"Halvoran..Halvo_ActiveSignatory",
                                                          "Halvoran..Halvo_HospitalInfo"}));
    EXPECT_EQ(record.Signatory()->SignatoryName(), "Dr. A");
    EXPECT_EQ(record.Signatory()->OfficialCapacity(), "Director");
    const auto h = record.Hospital();
    EXPECT_EQ(h->HospitalName(), "St. Brigid's");
    EXPECT_EQ(h->Address(), "1 Main St");
    EXPECT_EQ(h->AccrNumber(), "ACC-1");
    EXPECT_EQ(h->Beds(), "120");
    EXPECT_EQ(h->Category(), "T");
    EXPECT_EQ(h->Street(), "Main");
    EXPECT_EQ(h->Barangay(), "Poblacion");
    EXPECT_EQ(h->Municipality(), "Tagum");
    EXPECT_EQ(h->Province(), "Davao");
    EXPECT_EQ(h->ZipCode(), "8100");
    EXPECT_EQ(h->Category2(), "kept");
    // This is the timeout of the shared connection and has nothing to do with the 120 beds in the
    // row.
    EXPECT_EQ(modHalvoran::sharedConnection()->CommandTimeout(), 120);
}

TEST_F(InitConnectionTest, FreshRecordHasEmptyHospitalAndSignatory) {
    clsHalvoran record;
    EXPECT_EQ(record.Hospital()->HospitalName(), "");
    EXPECT_EQ(record.Hospital()->Category2(), "");
    EXPECT_EQ(record.Signatory()->SignatoryName(), "");
    EXPECT_EQ(record.Signatory()->OfficialCapacity(), "");
}

TEST_F(InitConnectionTest, NoRowsStillSucceedAndKeepTheFields) {
    scriptSignatory({});
    scriptHospital({});
    clsHalvoran record;
    // With no row to copy from, the load skips the field instead of emptying it, unlike
    // Employer::Search, which clears its values when nothing is found.
    record.Signatory()->setSignatoryName("before");
    EXPECT_TRUE(record.InitConnection(ScriptedConnection));
    EXPECT_EQ(record.Signatory()->SignatoryName(), "before");
    EXPECT_EQ(record.Hospital()->HospitalName(), "");
}

TEST_F(InitConnectionTest, NullColumnFailsRelabelledWithEarlierFieldsStored) {
    scriptSignatory({{"Dr. A", "Director"}});
    auto row = hospitalRow("St. Brigid's");
    row[3] = Variant::null();  // Beds
    scriptHospital({row});
    clsHalvoran record;
    try {
        record.InitConnection(ScriptedConnection);
        // FAIL returns from the test without throwing an Error, so the handler below sees errors
        // from InitConnection alone.
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errc::InvalidUseOfNull);
        EXPECT_EQ(e.source(), "Halvoran.InitConnection");
        EXPECT_NE(e.description().find("Beds"), std::string::npos) << e.description();
    }
    // Fields are stored one at a time with no rollback: the name and accreditation number come
    // before Beds and stay, while Beds itself keeps its empty start value.
    EXPECT_EQ(record.Hospital()->HospitalName(), "St. Brigid's");
    EXPECT_EQ(record.Hospital()->AccrNumber(), "ACC-1");
    EXPECT_EQ(record.Hospital()->Beds(), "");
    // A failed load does not close the connection, so another InitConnection would meet one that
    // is already open.
    EXPECT_TRUE(modHalvoran::sharedConnection()->isOpen());
}

TEST_F(InitConnectionTest, FailingProcedureKeepsItsNumberAndDescription) {
    // The short name, without the database prefix, is enough to match the call. Of the three parts
    // of this error, just the source "SQLite" is to be replaced.
    script().fail("Halvo_ActiveSignatory", Error(-2147467259, "SQLite", "no such table"));
    clsHalvoran record;
    try {
        record.InitConnection(ScriptedConnection);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), -2147467259);
        EXPECT_EQ(e.source(), "Halvoran.InitConnection");
        EXPECT_EQ(e.description(), "no such table");
    }
}

TEST_F(InitConnectionTest, BadConnectionStringsFailRelabelled) {
    struct Case {
        const char* text;
        int32_t number;
    };
    // The first names an unknown provider, the second has a part without an equals sign, and the
    // third opens a quote that is never closed.
    const Case cases[] = {
        {"Provider=Nowhere;Data Source=x", errc::ProviderNotFound},
        {"Provider=Scripted;Data Source", errc::BadConnectionString},
        {"Provider=Scripted;Password=\"unterminated", errc::BadConnectionString},
    };
    for (const auto& c : cases) {
        // The record dies at the end of each round and closes the shared objects, so one case
        // cannot leave a connection behind for the next.
        clsHalvoran record;
        try {
            record.InitConnection(c.text);
            ADD_FAILURE() << c.text;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.text;
            EXPECT_EQ(e.source(), "Halvoran.InitConnection");
        }
    }
}

TEST_F(InitConnectionTest, PasswordNeverAppearsInTheError) {
    // Makes the first string fail while opening. The second fails on its malformed last part and
    // the third on the provider name, so the error text is checked at three different stages.
    script().failOpen(Error(errc::ConnectionFailed, "Scripted", "login refused"));
    for (const char* text :
         {"Provider=Scripted;User ID=clerk;Password=s3cr3t!",
          "Provider=Scripted;Password=s3cr3t!;Bad Pair", "Provider=Nowhere;Password=s3cr3t!"}) {
        clsHalvoran record;
        try {
            record.InitConnection(text);
            ADD_FAILURE();
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()).find("s3cr3t"), std::string::npos);
            EXPECT_EQ(e.description().find("s3cr3t"), std::string::npos) << e.description();
        }
    }
}

TEST_F(InitConnectionTest, SecondInitOnAnOpenConnectionFailsAndDoesNotReload) {
    scriptSignatory({{"Dr. A", "Director"}});
    clsHalvoran first;
    ASSERT_TRUE(first.InitConnection(ScriptedConnection));
    clsHalvoran second;
    // Drops the calls of the first initialisation, so an empty log afterwards proves that the
    // second one stopped before running anything.
    script().clearCalls();
    EXPECT_HALVORAN_ERROR(second.InitConnection(ScriptedConnection), errc::ObjectOpen,
                          "Halvoran.InitConnection");
    EXPECT_TRUE(script().calls().empty());
    EXPECT_EQ(second.Signatory()->SignatoryName(), "");
    EXPECT_TRUE(modHalvoran::sharedConnection()->isOpen());
}

TEST_F(InitConnectionTest, DestroyingAnyRecordClosesTheThreadsSharedObjects) {
    auto first = std::make_unique<clsHalvoran>();
    auto second = std::make_unique<clsHalvoran>();
    ASSERT_TRUE(first->InitConnection(ScriptedConnection));
    auto list = modHalvoran::sharedList(modHalvoran::ListSlot::InPatients);
    list->Open("Halvoran..Halvo_PatientIPList ''", modHalvoran::sharedConnection());
    // Holding this pointer keeps the connection object alive after its slot is emptied, so its
    // closed state can still be read.
    auto keptConnection = modHalvoran::sharedConnection();

    // The second record is still alive here; there is no counting of users, and the first
    // destructor closes everything for both.
    first.reset();
    EXPECT_FALSE(list->isOpen());
    EXPECT_FALSE(keptConnection->isOpen());
    EXPECT_FALSE(modHalvoran::connectionSlotFilled());
    for (int i = 0; i < modHalvoran::ListSlotCount; ++i)
        EXPECT_FALSE(modHalvoran::listSlotFilled(static_cast<modHalvoran::ListSlot>(i)));
    // The survivor's calls now meet a new, closed connection.
    EXPECT_HALVORAN_ERROR(modHalvoran::openRead("Halvoran..Halvo_HospitalInfo"), errc::ObjectClosed,
                          "Connection");
    // Recovery is possible: the survivor can initialise again, because the connection now in use
    // is closed rather than open.
    EXPECT_TRUE(second->InitConnection(ScriptedConnection));
}

TEST_F(InitConnectionTest, DestroyingARecordThatNeverConnectedLeavesSlotsEmpty) {
    { clsHalvoran record; }
    // Cleaning up must not itself create the connection it is meant to drop.
    EXPECT_FALSE(modHalvoran::connectionSlotFilled());
}

TEST_F(InitConnectionTest, ReplacedChildIsTheOneFilled) {
    scriptSignatory({{"Dr. A", "Director"}});
    clsHalvoran record;
    auto mine = std::make_shared<Signatory>();
    record.setSignatory(mine);
    ASSERT_TRUE(record.InitConnection(ScriptedConnection));
    EXPECT_EQ(mine->SignatoryName(), "Dr. A");
    // The child is filled in place, so the caller's own pointer and the record's stay the same
    // object.
    EXPECT_EQ(record.Signatory(), mine);
}

TEST_F(InitConnectionTest, EmptiedChildFailsRelabelled) {
    // The row gives InitConnection a value to store, which is what makes it reach for the missing
    // child.
    scriptSignatory({{"Dr. A", "Director"}});
    clsHalvoran record;
    record.setSignatory(nullptr);
    EXPECT_HALVORAN_ERROR(record.InitConnection(ScriptedConnection), errc::NullReference,
                          "Halvoran.InitConnection");
}

// A plain TEST is enough, since a standalone Hospital needs neither a script nor a connection.
TEST(Hospital, UpdateHospitalInfoChangesNothing) {
    Hospital h;
    h.setHospitalName("A");
    h.UpdateHospitalInfo("B", Variant("C"));
    EXPECT_EQ(h.HospitalName(), "A");
}

}  // namespace
}  // namespace halvoran
