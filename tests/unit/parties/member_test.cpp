/*
 * Checks Member::Search and Member::ListMember against scripted answers. Search runs the member
 * call, copies the first row into the object in a fixed order, then has the member's Employer
 * search for the number just stored; errors come out as one general Unknown error. ListMember
 * instead returns the shared Members list, opened on its call, and lets the number and description
 * of an error through. The table of steps below holds the store order and the expected values, and
 * the failure tests depend on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <halvoran/parties/member.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::table;
using testing::UnknownText;

// This order differs on purpose from the order in which Search stores: Province is first here and
// last in steps(). The NULL test therefore follows the code's reading order, not the position of a
// column in the row.
const std::vector<std::string> MemberColumns = {
    "Province",     "MemberName", "MiddleName", "FirstName",   "BirthDate", "EmployerNumber",
    "Municipality", "ZipCode",    "Barangay",   "HouseStreet", "LastName",  "MemberType"};

const std::map<std::string, Variant> MemberRow = {{"Province", "Davao del Norte"},
                                                  {"MemberName", "Dela Cruz, Juan Santos"},
                                                  {"MiddleName", "Santos"},
                                                  {"FirstName", "Juan"},
                                                  {"BirthDate", Date::fromCivil(1970, 3, 5)},
                                                  {"EmployerNumber", "E-501"},
                                                  {"Municipality", "Tagum"},
                                                  {"ZipCode", "8100"},
                                                  {"Barangay", "Magugpo East"},
                                                  {"HouseStreet", "22 Rizal Avenue"},
                                                  {"LastName", "Dela Cruz"},
                                                  {"MemberType", "Employed"}};

// The member row, with some columns changed; a column given as empty Variant is left out.
db::Table memberTable(const std::map<std::string, Variant>& changes = {}, bool secondRow = false) {
    // A changed value of Variant::null() keeps the column and makes it NULL, while a default
    // Variant() removes the column altogether. An empty string counts as ordinary text and stays.
    std::vector<std::string> columns;
    std::vector<Variant> row;
    for (const auto& c : MemberColumns) {
        // Throws if a column has no entry in MemberRow, so a name added to one of the two must be
        // added to the other.
        auto value = MemberRow.at(c);
        if (auto it = changes.find(c); it != changes.end()) {
            if (it->second.isEmpty()) continue;
            value = it->second;
        }
        columns.push_back(c);
        row.push_back(value);
    }
    std::vector<std::vector<Variant>> rows{row};
    // The text "second" fills even the BirthDate column, so a search that moved on to this row
    // would show wrong values or fail on the date.
    if (secondRow) rows.push_back(std::vector<Variant>(row.size(), Variant("second")));
    return table(columns, rows);
}

db::Table employerTable() {
    // The number matches the EmployerNumber in the member row, as the employer found there would.
    return table({"EmployerNumber", "EmployerName", "EmployerAddress"},
                 {{"E-501", "Tagum Agricultural Supply", "3 Osmena Street"}});
}

// The values a Search stores, in the order it stores them, read back as text.
struct Step {
    const char* column;  // nullptr: taken from the argument
    std::function<std::string(const Member&)> read;
    std::string expected;
};
const std::vector<Step>& steps() {
    // Position is meaning here: an entry's index is its place in the store order. MemberNumber is
    // the eighth value, at index 7, so a NULL in MemberName (index 6) leaves the old number, while
    // a NULL in MemberType (index 8) comes after "M-1001" was stored. Reordering the stores in
    // Search means reordering this list.
    static const std::vector<Step> s = {
        {"Barangay", [](const Member& m) { return m.Barangay(); }, "Magugpo East"},
        {"EmployerNumber", [](const Member& m) { return m.EmployerNumber(); }, "E-501"},
        {"HouseStreet", [](const Member& m) { return m.HouseStreet(); }, "22 Rizal Avenue"},
        {"LastName", [](const Member& m) { return m.LastName(); }, "Dela Cruz"},
        {"FirstName", [](const Member& m) { return m.FirstName(); }, "Juan"},
        {"MiddleName", [](const Member& m) { return m.MiddleName(); }, "Santos"},
        {"MemberName", [](const Member& m) { return m.CompleteName(); }, "Dela Cruz, Juan Santos"},
        {nullptr, [](const Member& m) { return m.MemberNumber(); }, "M-1001"},
        {"MemberType", [](const Member& m) { return m.MemberType(); }, "Employed"},
        {"Municipality", [](const Member& m) { return m.Municipality(); }, "Tagum"},
        {"ZipCode", [](const Member& m) { return m.ZipCode(); }, "8100"},
        {"BirthDate", [](const Member& m) { return m.BirthDate().isoText(); }, "1970-03-05"},
        {"Province", [](const Member& m) { return m.Province(); }, "Davao del Norte"},
    };
    return s;
}

class MemberTest : public testing::ScriptedTest {
protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        // Both Search and ListMember use this shared connection and expect to find it open.
        modHalvoran::sharedConnection()->Open(testing::ScriptedConnection);
    }
    // Every value set to something a search would change.
    void fillOld() {
        member->setProvince("old");
        member->setCompleteName("old");
        member->setMiddleName("old");
        member->setFirstName("old");
        // Differs from the row's date and from the default Date(), so stored, cleared and
        // untouched dates can be told apart.
        member->setBirthDate(Date::fromCivil(2000, 1, 1));
        member->setEmployerNumber("old");
        member->setMunicipality("old");
        member->setZipCode("old");
        member->setBarangay("old");
        member->setHouseStreet("old");
        member->setLastName("old");
        member->setMemberType("old");
        member->setMemberNumber("old");
    }
    // GoogleTest builds a new fixture for each test, so every test starts with a fresh member and
    // its own employer.
    std::shared_ptr<Member> member = std::make_shared<Member>();
};

TEST_F(MemberTest, CreatesItsEmployerRightAfterTakingItsNumber) {
    const auto own = member->ClassDebugID().toLong();
    ASSERT_NE(member->Employer(), nullptr);
    // Debug numbers are handed out in order of creation. The member must take its own first and
    // create the employer next, with nothing numbered in between.
    EXPECT_EQ(member->Employer()->ClassDebugID().toLong(), own + 1);
    // Asking twice gives the same object; the accessor does not create a new employer on each
    // call.
    EXPECT_EQ(member->Employer(), member->Employer());
    EXPECT_EQ(member->BirthDate(), Date());
    EXPECT_EQ(member->MemberNumber(), "");
}

TEST_F(MemberTest, AccessorsKeepEachValueApart) {
    member->setProvince("1");
    member->setCompleteName("2");
    member->setMiddleName("3");
    member->setFirstName("4");
    member->setEmployerNumber("5");
    member->setMunicipality("6");
    member->setZipCode("7");
    member->setBarangay("8");
    member->setHouseStreet("9");
    member->setLastName("10");
    member->setMemberType("11");
    member->setMemberNumber("12");
    // The fraction shows that the part of a date below a whole day is kept. 13.5 is exact in
    // binary, so a plain equality check is enough later.
    member->setBirthDate(Date(13.5));
    EXPECT_EQ(member->Province(), "1");
    EXPECT_EQ(member->CompleteName(), "2");
    EXPECT_EQ(member->MiddleName(), "3");
    EXPECT_EQ(member->FirstName(), "4");
    EXPECT_EQ(member->EmployerNumber(), "5");
    EXPECT_EQ(member->Municipality(), "6");
    EXPECT_EQ(member->ZipCode(), "7");
    EXPECT_EQ(member->Barangay(), "8");
    EXPECT_EQ(member->HouseStreet(), "9");
    EXPECT_EQ(member->LastName(), "10");
    EXPECT_EQ(member->MemberType(), "11");
    EXPECT_EQ(member->MemberNumber(), "12");
    EXPECT_EQ(member->BirthDate().value(), 13.5);
}

TEST_F(MemberTest, FoundMemberFillsEveryValueThenSearchesTheEmployer) {
    script().answer("Halvo_MemberInfo", memberTable());
    script().answer("Halvo_EmployerInfo", employerTable());
    // Without old values, a field that Search forgot to write could go unnoticed in the failure
    // tests; here it makes sure every value was really replaced.
    fillOld();
    // Taken before the search so that the check below can show the existing employer was filled in
    // place, not exchanged for a new one.
    const auto employer = member->Employer();
    EXPECT_TRUE(member->Search("M-1001"));
    for (const auto& step : steps()) EXPECT_EQ(step.read(*member), step.expected);
    // The member call has to come first, since its row supplies the number used in the employer
    // call.
    EXPECT_EQ(script().calls(), (std::vector<std::string>{"Halvoran..Halvo_MemberInfo 'M-1001'",
                                                          "Halvoran..Halvo_EmployerInfo 'E-501'"}));
    EXPECT_EQ(member->Employer(), employer);
    EXPECT_EQ(employer->EmployerNumber(), "E-501");
    EXPECT_EQ(employer->EmployerName(), "Tagum Agricultural Supply");
    EXPECT_EQ(employer->Address(), "3 Osmena Street");
}

TEST_F(MemberTest, OnlyTheFirstRowIsUsed) {
    // No employer answer is scripted, so the nested search finds nothing; the member's values are
    // not affected by that.
    script().answer("Halvo_MemberInfo", memberTable({}, true));
    EXPECT_TRUE(member->Search("M-1001"));
    for (const auto& step : steps()) EXPECT_EQ(step.read(*member), step.expected);
}

TEST_F(MemberTest, EmployerNotFoundStillCountsAsFound) {
    // The column holds empty text, not NULL, so the store runs to its end and the employer is
    // searched even with a blank number.
    script().answer("Halvo_MemberInfo", memberTable({{"EmployerNumber", ""}}));
    member->Employer()->setEmployerName("previous");
    // The result of the employer's search is ignored: the member was found, and that alone decides
    // the return value.
    EXPECT_TRUE(member->Search("M-1002"));
    EXPECT_EQ(script().callsTo("Halvo_EmployerInfo"),
              std::vector<std::string>{"Halvoran..Halvo_EmployerInfo ''"});
    EXPECT_EQ(member->Employer()->EmployerNumber(), "");
    // The employer's own not-found path cleared this, so details of a previous employer do not
    // linger beside a new member.
    EXPECT_EQ(member->Employer()->EmployerName(), "");
    EXPECT_EQ(member->Employer()->Address(), "");
}

TEST_F(MemberTest, NotFoundClearsItsListAndKeepsTheRest) {
    // A trap: if Search went on to the employer by mistake, this answer would overwrite "kept" and
    // the log would show the call.
    script().answer("Halvo_EmployerInfo", employerTable());
    fillOld();
    member->Employer()->setEmployerName("kept");
    // When no member is found, nine values are cleared, and the first, middle and complete names
    // and the province are not. The object then mixes empty and old values, so a caller has to go
    // by the return value and not by the fields.
    EXPECT_FALSE(member->Search("M-9999"));
    EXPECT_EQ(member->Barangay(), "");
    EXPECT_EQ(member->EmployerNumber(), "");
    EXPECT_EQ(member->HouseStreet(), "");
    EXPECT_EQ(member->LastName(), "");
    EXPECT_EQ(member->MemberNumber(), "");
    EXPECT_EQ(member->MemberType(), "");
    EXPECT_EQ(member->Municipality(), "");
    EXPECT_EQ(member->ZipCode(), "");
    EXPECT_EQ(member->BirthDate(), Date());
    EXPECT_EQ(member->FirstName(), "old");
    EXPECT_EQ(member->MiddleName(), "old");
    EXPECT_EQ(member->CompleteName(), "old");
    EXPECT_EQ(member->Province(), "old");
    EXPECT_EQ(member->Employer()->EmployerName(), "kept");
    EXPECT_TRUE(script().callsTo("Halvo_EmployerInfo").empty());
}

TEST_F(MemberTest, MemberNumberKeepsItsBlanksAndTheEmployerNumberLosesThem) {
    // The blanks travel unchanged from the row into the member and on into the employer call; it
    // is Employer::Search that trims them when it stores its own number.
    script().answer("Halvo_MemberInfo", memberTable({{"EmployerNumber", " E-501  "}}));
    script().answer("Halvo_EmployerInfo", employerTable());
    EXPECT_TRUE(member->Search("  M-1001 "));
    // Here Member differs from Employer: the argument is stored with its blanks.
    EXPECT_EQ(member->MemberNumber(), "  M-1001 ");
    EXPECT_EQ(member->EmployerNumber(), " E-501  ");
    EXPECT_EQ(member->Employer()->EmployerNumber(), "E-501");
    EXPECT_EQ(script().calls(),
              (std::vector<std::string>{"Halvoran..Halvo_MemberInfo '  M-1001 '",
                                        "Halvoran..Halvo_EmployerInfo ' E-501  '"}));
}

TEST_F(MemberTest, ApostrophesAreDoubledInTheCall) {
    // The result does not matter, as nothing is scripted. Two apostrophes in the argument become
    // two pairs in the call, inside the quotes that surround it.
    member->Search("O'Neil's");
    EXPECT_EQ(script().calls(),
              std::vector<std::string>{"Halvoran..Halvo_MemberInfo 'O''Neil''s'"});
}

// A NULL in any column fails under the renumbering trap: values stored before it have the
// row's, later ones keep theirs, and the employer is not searched.
TEST_F(MemberTest, NullColumnStopsTheStoreWhereItIs) {
    // Takes the columns one after another as the failing one. For HouseStreet, at index 2,
    // Barangay and EmployerNumber must hold the row's values and the values from index 2 on must
    // still be the old ones.
    for (size_t failing = 0; failing < steps().size(); ++failing) {
        const auto* column = steps()[failing].column;
        // The member number comes from the argument and cannot be NULL in a row. It is skipped as
        // a failing column but still checked as a value in the other rounds.
        if (!column) continue;
        SCOPED_TRACE(column);
        script().reset();
        script().answer("Halvo_MemberInfo", memberTable({{column, Variant::null()}}));
        // A new object each round, so values stored in the previous round cannot pass for values
        // stored in this one.
        member = std::make_shared<Member>();
        fillOld();
        // Read with the same functions as the later check, so the old date is compared in the same
        // text form.
        std::vector<std::string> before;
        for (const auto& step : steps()) before.push_back(step.read(*member));
        EXPECT_HALVORAN_ERROR(member->Search("M-1001"), errc::Unknown, "Member:Search Method");
        for (size_t i = 0; i < steps().size(); ++i)
            EXPECT_EQ(steps()[i].read(*member), i < failing ? steps()[i].expected : before[i])
                << "value " << i;
        EXPECT_TRUE(script().callsTo("Halvo_EmployerInfo").empty());
    }
}

TEST_F(MemberTest, FailuresBecomeTheUnknownErrorOfSearch) {
    struct Case {
        const char* what;
        std::function<void(testing::Script&)> prepare;
    };
    const std::vector<Case> cases = {
        {"the call fails",
         [](auto& s) { s.fail("Halvo_MemberInfo", Error(errc::EngineError, "SQLite", "gone")); }},
        {"a column is missing",
         [](auto& s) {
             // A default Variant leaves ZipCode out of the answer, so the lookup by name fails
             // instead of finding a NULL.
             s.answer("Halvo_MemberInfo", memberTable({{"ZipCode", Variant()}}));
         }},
        {"a date is not a date",
         [](auto& s) {
             // The column exists and is not NULL, but its text cannot be turned into a date.
             s.answer("Halvo_MemberInfo", memberTable({{"BirthDate", "soon"}}));
         }},
        {"the employer's search fails",
         [](auto& s) {
             s.answer("Halvo_MemberInfo", memberTable());
             // Employer::Search raises its own renumbered error here, and the member replaces the
             // source again, so the caller sees "Member:Search Method" and not the employer's
             // name.
             s.fail("Halvo_EmployerInfo", Error(errc::EngineError, "SQLite", "gone"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Answers and failures left from the case before would otherwise still match the calls of
        // this one.
        script().reset();
        c.prepare(script());
        try {
            member->Search("M-1001");
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), errc::Unknown);
            EXPECT_EQ(e.source(), "Member:Search Method");
            EXPECT_EQ(e.description(), UnknownText);
        }
    }
}

TEST_F(MemberTest, FailingEmployerSearchLeavesEveryMemberValueStored) {
    script().answer("Halvo_MemberInfo", memberTable());
    script().fail("Halvo_EmployerInfo", Error(errc::EngineError, "SQLite", "gone"));
    fillOld();
    EXPECT_HALVORAN_ERROR(member->Search("M-1001"), errc::Unknown, "Member:Search Method");
    // The employer is searched after the last store and nothing is rolled back, so an error from
    // Search does not mean the member is unchanged.
    for (const auto& step : steps()) EXPECT_EQ(step.read(*member), step.expected);
}

TEST_F(MemberTest, SearchOnAClosedConnectionFailsRenumbered) {
    // Undoes the opening in SetUp. Search does not reopen the connection; it fails on the closed
    // one.
    modHalvoran::closeAll();
    EXPECT_HALVORAN_ERROR(member->Search("M-1001"), errc::Unknown, "Member:Search Method");
}

TEST_F(MemberTest, AReplacedEmployerIsTheOneFilled) {
    script().answer("Halvo_MemberInfo", memberTable());
    script().answer("Halvo_EmployerInfo", employerTable());
    // Keeps hold of the first employer so that the test can show it was left empty once another
    // had taken its place.
    const auto original = member->Employer();
    auto mine = std::make_shared<Employer>();
    member->setEmployer(mine);
    EXPECT_EQ(member->Employer(), mine);
    EXPECT_TRUE(member->Search("M-1001"));
    EXPECT_EQ(mine->EmployerName(), "Tagum Agricultural Supply");
    EXPECT_EQ(original->EmployerName(), "");
}

TEST_F(MemberTest, AnEmptiedEmployerFailsAfterTheMemberIsStored) {
    script().answer("Halvo_MemberInfo", memberTable());
    // The accessor allows null, and the problem surfaces in Search, when the employer is needed
    // after the last member value has been stored.
    member->setEmployer(nullptr);
    EXPECT_EQ(member->Employer(), nullptr);
    fillOld();
    EXPECT_HALVORAN_ERROR(member->Search("M-1001"), errc::Unknown, "Member:Search Method");
    for (const auto& step : steps()) EXPECT_EQ(step.read(*member), step.expected);
    EXPECT_TRUE(script().callsTo("Halvo_EmployerInfo").empty());

    // Not finding the member never reaches for the employer.
    script().reset();
    EXPECT_FALSE(member->Search("M-9999"));
}

// Reuses the open connection and the member of MemberTest; the separate name groups the list
// tests.
class ListMemberTest : public MemberTest {};

TEST_F(ListMemberTest, ReturnsTheThreadsMemberListOpenOnTheCall) {
    // The answer is tied to the full call, so it also checks how the arguments are written: both
    // quoted, joined by a comma without a space, and the apostrophe doubled.
    script().answer("Halvoran..Halvo_ListMembers 'O''Neil','1'",
                    table({"MemberNumber"}, {{"M-1002"}}));
    const auto list = member->ListMember("O'Neil", "1");
    // The caller receives the shared list object itself, not a copy, so it stays valid as its own
    // data only until the next ListMember call.
    EXPECT_EQ(list, modHalvoran::sharedList(modHalvoran::ListSlot::Members));
    ASSERT_TRUE(list->isOpen());
    // These settings are what callers of the list rely on: a client-side cursor that can be moved
    // and counted but not used for updates.
    EXPECT_EQ(list->cursorLocation(), db::CursorLocation::Client);
    EXPECT_EQ(list->cursorType(), db::CursorType::Dynamic);
    EXPECT_EQ(list->lockType(), db::LockType::ReadOnly);
    EXPECT_EQ(list->RecordCount(), 1);
    EXPECT_EQ(list->field("MemberNumber").toText(), "M-1002");
    EXPECT_EQ(script().calls(),
              std::vector<std::string>{"Halvoran..Halvo_ListMembers 'O''Neil','1'"});
}

TEST_F(ListMemberTest, ASecondCallClosesAndReopensTheSameObject) {
    script().answer("Halvo_ListMembers", table({"MemberNumber"}, {{"M-1001"}, {"M-1003"}}));
    // Answers scripted for the same call are used in turn: two rows for the first call, one row
    // for the second.
    script().answer("Halvo_ListMembers", table({"MemberNumber"}, {{"M-1004"}}));
    const auto first = member->ListMember("", "2");
    // Moves off the first row, so a position left over from the first opening would be noticed
    // after the second.
    first->MoveNext();
    // A different member still gets the same list, because the slot belongs to modHalvoran and not
    // to the object.
    const auto other = std::make_shared<Member>();
    const auto second = other->ListMember("M-1004", "2");
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->isOpen());
    EXPECT_EQ(first->RecordCount(), 1);
    // Read through the old pointer: whoever kept the first result now sees the rows of the second
    // call.
    EXPECT_EQ(first->field("MemberNumber").toText(), "M-1004");
}

TEST_F(ListMemberTest, FailuresKeepTheirNumberAndDescriptionAndTheSlot) {
    script().answer("Halvo_ListMembers", table({"MemberNumber"}, {{"M-1001"}}));
    const auto list = member->ListMember("D", "1");
    // From here on the failure takes effect for this call, although an answer was scripted for it
    // earlier.
    script().fail("Halvo_ListMembers", Error(errc::EngineError, "SQLite", "no such table"));
    try {
        member->ListMember("D", "1");
        FAIL() << "no error";
    } catch (const Error& e) {
        // Unlike Search, ListMember keeps the provider's number and description and changes just
        // the source.
        EXPECT_EQ(e.number(), errc::EngineError);
        EXPECT_EQ(e.source(), "Member.ListMember");
        EXPECT_EQ(e.description(), "no such table");
    }
    EXPECT_TRUE(modHalvoran::listSlotFilled(modHalvoran::ListSlot::Members));
    EXPECT_EQ(modHalvoran::sharedList(modHalvoran::ListSlot::Members), list);
    // The list was closed before the new opening was tried. After a failure the same object
    // remains in the slot, without the earlier rows.
    EXPECT_FALSE(list->isOpen());
}

TEST_F(ListMemberTest, AClosedConnectionIsRelabelled) {
    modHalvoran::closeAll();
    EXPECT_HALVORAN_ERROR(member->ListMember("D", "1"), errc::ObjectClosed, "Member.ListMember");
    // closeAll had emptied the slot, so ListMember creates the list and places it there before the
    // opening fails.
    EXPECT_TRUE(modHalvoran::listSlotFilled(modHalvoran::ListSlot::Members));
}

}  // namespace
}  // namespace halvoran
