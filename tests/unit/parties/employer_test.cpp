/*
 * Checks Employer::Search, which sends the number it is given to a stored call on the shared
 * connection and copies the outcome into the object. A found row fills the values in the order
 * number, name, address; no row empties them and returns false. An error on the way becomes the
 * general Unknown error, with the values stored so far left in place. The fixture therefore opens
 * the connection and plants old values, so that untouched, emptied and filled can be told apart.
 */
#include <gtest/gtest.h>

#include <halvoran/parties/employer.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::table;

db::Table employerTable(Variant name = "D'Souza Hardware", Variant address = "88 Apokon Road") {
    // The default name holds an apostrophe to show that text coming back from the provider is
    // stored as it is; doubling applies to the argument of the call.
    return table({"EmployerNumber", "EmployerName", "EmployerAddress"},
                 {{"E-503", std::move(name), std::move(address)}});
}

class EmployerTest : public testing::ScriptedTest {
protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        // Search does not open the connection itself, so it must be open before a test runs.
        modHalvoran::sharedConnection()->Open(testing::ScriptedConnection);
        employer->setEmployerNumber("old number");
        employer->setEmployerName("old name");
        employer->setAddress("old address");
    }
    std::shared_ptr<Employer> employer = std::make_shared<Employer>();
};

TEST_F(EmployerTest, FoundFillsNameAndAddressAndTheNumberWithoutItsBlanks) {
    struct Case {
        std::string argument, call, stored;
    };
    // The call gets the argument with its blanks, and just the stored number is trimmed. Only
    // spaces at the ends go: " E 503 " becomes "E 503", and "\tE-503 " keeps its tab.
    const std::vector<Case> cases = {
        {"E-503", "Halvoran..Halvo_EmployerInfo 'E-503'", "E-503"},
        {"  E-503   ", "Halvoran..Halvo_EmployerInfo '  E-503   '", "E-503"},
        {" E 503 ", "Halvoran..Halvo_EmployerInfo ' E 503 '", "E 503"},
        {"\tE-503 ", "Halvoran..Halvo_EmployerInfo '\tE-503 '", "\tE-503"},
        {"   ", "Halvoran..Halvo_EmployerInfo '   '", ""},
        {"O'Hara ", "Halvoran..Halvo_EmployerInfo 'O''Hara '", "O'Hara"},
    };
    // The row says E-503 in every case, so a stored "E 503" or "O'Hara" must come from the
    // argument and not from the EmployerNumber column.
    script().answer("Halvo_EmployerInfo", employerTable());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        script().clearCalls();
        EXPECT_TRUE(employer->Search(c.argument));
        EXPECT_EQ(script().calls(), std::vector<std::string>{c.call});
        EXPECT_EQ(employer->EmployerNumber(), c.stored);
        EXPECT_EQ(employer->EmployerName(), "D'Souza Hardware");
        EXPECT_EQ(employer->Address(), "88 Apokon Road");
    }
}

TEST_F(EmployerTest, NotFoundEmptiesAllThree) {
    EXPECT_FALSE(employer->Search("E-999"));
    EXPECT_EQ(employer->EmployerNumber(), "");
    EXPECT_EQ(employer->EmployerName(), "");
    EXPECT_EQ(employer->Address(), "");
}

TEST_F(EmployerTest, NullColumnFailsRenumberedAfterTheValuesBeforeIt) {
    script().answer("Halvo_EmployerInfo", employerTable(Variant::null()));
    EXPECT_HALVORAN_ERROR(employer->Search("E-503"), errc::Unknown, "Employer:Search Method");
    EXPECT_EQ(employer->EmployerNumber(), "E-503");
    EXPECT_EQ(employer->EmployerName(), "old name");
    EXPECT_EQ(employer->Address(), "old address");

    // Removes the earlier answer, so the next search sees the row whose address is NULL.
    script().reset();
    script().answer("Halvo_EmployerInfo", employerTable("Name", Variant::null()));
    EXPECT_HALVORAN_ERROR(employer->Search("E-504"), errc::Unknown, "Employer:Search Method");
    EXPECT_EQ(employer->EmployerNumber(), "E-504");
    EXPECT_EQ(employer->EmployerName(), "Name");
    // Still the value from SetUp, since neither failing search got as far as the address.
    EXPECT_EQ(employer->Address(), "old address");
}

TEST_F(EmployerTest, CallFailuresAndAClosedConnectionFailRenumbered) {
    script().fail("Halvo_EmployerInfo", Error(errc::EngineError, "SQLite", "locked"));
    try {
        employer->Search("E-503");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errc::Unknown);
        EXPECT_EQ(e.source(), "Employer:Search Method");
        // The provider's "locked" text is lost on purpose here: number, source and description are
        // all replaced.
        EXPECT_EQ(e.description(), testing::UnknownText);
    }
    modHalvoran::closeAll();
    EXPECT_HALVORAN_ERROR(employer->Search("E-503"), errc::Unknown, "Employer:Search Method");
    // The number is the first value stored, so finding it unchanged shows the search failed before
    // storing anything.
    EXPECT_EQ(employer->EmployerNumber(), "old number");
}

TEST_F(EmployerTest, AccessorsKeepEachValueApart) {
    employer->setAddress("a");
    employer->setEmployerName("n");
    // The setter keeps blanks; trimming belongs to Search.
    employer->setEmployerNumber(" 7 ");
    EXPECT_EQ(employer->Address(), "a");
    EXPECT_EQ(employer->EmployerName(), "n");
    EXPECT_EQ(employer->EmployerNumber(), " 7 ");
}

}  // namespace
}  // namespace halvoran
