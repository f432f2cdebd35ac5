/*
 * Checks on each engine how Member, Employer and User fill themselves from the sample database and
 * what they keep or clear on later searches. The objects are given no connection of their own:
 * SetUp opens the shared one, which their searches then use. Several tests search twice with the
 * same object, because what remains from the first search is the point. The last test covers the
 * member lists, by name and by number.
 */
#include <gtest/gtest.h>

#include <halvoran/parties/member.hpp>
#include <halvoran/parties/user.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/engines.hpp"

namespace halvoran {
namespace {

class PartiesEngine : public testing::EachEngineTest {
protected:
    void SetUp() override {
        // The base class comes first, as it prepares the database that connectionString() refers
        // to.
        EachEngineTest::SetUp();
        modHalvoran::sharedConnection()->Open(connectionString());
    }

    // The member numbers of a list, in its order.
    static std::vector<std::string> numbers(db::ResultSet& list) {
        std::vector<std::string> out;
        // Rewinds first, so a list that was already read can be walked again. It leaves the list
        // at its end, so a caller must move back before reading a field.
        for (list.MoveFirst(); !list.atEnd(); list.MoveNext())
            out.push_back(list.field("MemberNumber").toText());
        return out;
    }
};

TEST_P(PartiesEngine, MemberWithAnEmployerFillsBoth) {
    Member member;
    ASSERT_TRUE(member.Search("M-1001"));
    EXPECT_EQ(member.MemberNumber(), "M-1001");
    EXPECT_EQ(member.LastName(), "Dela Cruz");
    EXPECT_EQ(member.FirstName(), "Juan");
    EXPECT_EQ(member.MiddleName(), "Santos");
    EXPECT_EQ(member.CompleteName(), "Dela Cruz, Juan Santos");
    EXPECT_EQ(member.MemberType(), "Employed");
    EXPECT_EQ(member.BirthDate(), Date::fromCivil(1970, 3, 5));
    EXPECT_EQ(member.HouseStreet(), "22 Rizal Avenue");
    EXPECT_EQ(member.Barangay(), "Magugpo East");
    EXPECT_EQ(member.Municipality(), "Tagum");
    EXPECT_EQ(member.ZipCode(), "8100");
    EXPECT_EQ(member.Province(), "Davao del Norte");
    EXPECT_EQ(member.EmployerNumber(), "E-501");
    EXPECT_EQ(member.Employer()->EmployerNumber(), "E-501");
    EXPECT_EQ(member.Employer()->EmployerName(), "Tagum Agricultural Supply Corporation");
    EXPECT_EQ(member.Employer()->Address(), "3 Osmena Street, Tagum");
}

TEST_P(PartiesEngine, MemberWithoutAnEmployerIsFoundWithAnEmptyEmployer) {
    Member member;
    // The first search fills the employer, so the second has something to clear: a member without
    // an employer must not show the previous one's.
    ASSERT_TRUE(member.Search("M-1001"));
    ASSERT_TRUE(member.Search("M-1002"));
    EXPECT_EQ(member.EmployerNumber(), "");
    EXPECT_EQ(member.Employer()->EmployerNumber(), "");
    EXPECT_EQ(member.Employer()->EmployerName(), "");
    EXPECT_EQ(member.Employer()->Address(), "");
}

TEST_P(PartiesEngine, ApostrophesInNamesComeBackUnchanged) {
    Member member;
    ASSERT_TRUE(member.Search("M-1002"));
    EXPECT_EQ(member.LastName(), "O'Neil");
    EXPECT_EQ(member.CompleteName(), "O'Neil, Maria Reyes");
    ASSERT_TRUE(member.Search("M-1004"));
    EXPECT_EQ(member.Employer()->EmployerName(), "D'Souza Hardware and Trading");
}

TEST_P(PartiesEngine, BlanksAroundTheNumberStillFindTheMember) {
    Member member;
    ASSERT_TRUE(member.Search(" M-1003  "));
    // The member keeps the number as it was typed, blanks included, while the employer below gives
    // back the stored number.
    EXPECT_EQ(member.MemberNumber(), " M-1003  ");
    EXPECT_EQ(member.LastName(), "Bautista");
    Employer employer;
    ASSERT_TRUE(employer.Search("  E-502 "));
    EXPECT_EQ(employer.EmployerNumber(), "E-502");
}

TEST_P(PartiesEngine, UnknownMemberIsNotFound) {
    Member member;
    ASSERT_TRUE(member.Search("M-1001"));
    // A miss clears the member number only. The name and the employer checked below still come
    // from the earlier search, so callers must go by the result and not by the fields.
    EXPECT_FALSE(member.Search("M-9999"));
    EXPECT_EQ(member.MemberNumber(), "");
    EXPECT_EQ(member.FirstName(), "Juan");
    EXPECT_EQ(member.Employer()->EmployerName(), "Tagum Agricultural Supply Corporation");
}

TEST_P(PartiesEngine, UsersOfTheSampleAdmissions) {
    User user;
    ASSERT_TRUE(user.Search("A10"));
    EXPECT_EQ(user.ClaimUser()->UserId(), "U2");
    EXPECT_EQ(user.ClaimUser()->UserName(), "Benjamin Flores");
    EXPECT_EQ(user.ClaimUser()->Initials(), "BF");
    EXPECT_EQ(user.PostUser()->UserId(), "U1");
    EXPECT_EQ(user.PostUser()->UserName(), "Carmela Ramos");
    EXPECT_EQ(user.PostUser()->Initials(), "CR");
    EXPECT_EQ(user.TransUser()->UserId(), "U3");
    EXPECT_EQ(user.TransUser()->UserName(), "Teresita Uy");
    EXPECT_EQ(user.TransUser()->Initials(), "TU");

    // Uses the same object again: A9 has only a posting user, so the claim and transmittal users
    // left from A10 must be emptied.
    ASSERT_TRUE(user.Search("A9"));
    EXPECT_EQ(user.PostUser()->UserId(), "U1");
    EXPECT_EQ(user.ClaimUser()->UserId(), "");
    EXPECT_EQ(user.TransUser()->UserName(), "");

    // Unlike the member's fields, the posting user is cleared when nothing is found.
    EXPECT_FALSE(user.Search("A7"));
    EXPECT_EQ(user.PostUser()->UserId(), "");
}

TEST_P(PartiesEngine, ListMemberSearchesByNameOrByNumber) {
    Member member;
    // Type "1" searches by name without regard to case, and the apostrophe is passed as typed, not
    // doubled.
    auto list = member.ListMember("o'neil", "1");
    ASSERT_EQ(list->RecordCount(), 1);
    EXPECT_EQ(list->field("MemberNumber").toText(), "M-1002");
    EXPECT_EQ(list->field("MemberName").toText(), "O'Neil, Maria Reyes");
    EXPECT_EQ(list->field("EmployerNumber").toText(), "");
    EXPECT_EQ(list->field("BirthDate").toDate(), Date::fromCivil(1985, 11, 20));

    const auto byName = member.ListMember("", "1");
    // Both calls return the same list object, refilled by the later call, so `list` no longer
    // holds the single row checked above.
    EXPECT_EQ(byName, list);
    // A search by name sorts by name, so M-1003 (Bautista) comes before M-1001 (Dela Cruz), and
    // M-1002 (O'Neil) is last.
    EXPECT_EQ(numbers(*byName), (std::vector<std::string>{"M-1003", "M-1001", "M-1004", "M-1002"}));

    // Type "2" matches the start of the number, ignores the leading blank and sorts by number.
    const auto byNumber = member.ListMember(" M-100", "2");
    EXPECT_EQ(numbers(*byNumber),
              (std::vector<std::string>{"M-1001", "M-1002", "M-1003", "M-1004"}));
    // Needed because numbers() left the list past its last row.
    byNumber->MoveFirst();
    EXPECT_EQ(byNumber->field("EmployerName").toText(), "Tagum Agricultural Supply Corporation");

    EXPECT_EQ(numbers(*member.ListMember("M-1004", "2")), std::vector<std::string>{"M-1004"});
    // A type other than the two above gives an empty list, not an error, even for a number that
    // exists.
    EXPECT_EQ(member.ListMember("M-1004", "9")->RecordCount(), 0);
}

HALVORAN_ON_EVERY_ENGINE(PartiesEngine);

}  // namespace
}  // namespace halvoran
