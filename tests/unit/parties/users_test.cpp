/*
 * Checks User::Search, which spreads one row over three child objects, for the claiming, posting
 * and transmitting columns, in that order. Unlike the searches of Member and Employer it lets no
 * error out: a NULL, a missing column, a closed connection or an emptied child ends it with false,
 * and values stored up to that point stay. A result of false can therefore mean not found or
 * failed, and the tests tell the two apart by looking at the nine values. Those are handled as
 * flat lists in store order, so a failing position can be compared directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include <halvoran/parties/user.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::table;

// The nine columns in the order Search stores them, with the row's values.
const std::vector<std::pair<std::string, std::string>> UserColumns = {
    {"ClaimUserInitials", "BF"}, {"ClaimUserID", "U2"}, {"ClaimUserName", "Benjamin Flores"},
    {"PostUserInitials", "CR"},  {"PostUserID", "U1"},  {"PostUserName", "Carmela Ramos"},
    {"TransUserInitials", "TU"}, {"TransUserID", "U3"}, {"TransUserName", "Teresita Uy"},
};

db::Table userTable(const std::string& nullColumn = "", bool secondRow = false) {
    std::vector<std::string> columns;
    std::vector<Variant> row;
    for (const auto& [column, value] : UserColumns) {
        columns.push_back(column);
        // Naming a column puts a NULL in its place while the rest of the row stays normal, so the
        // point of failure can be chosen exactly.
        row.push_back(column == nullColumn ? Variant::null() : Variant(value));
    }
    std::vector<std::vector<Variant>> rows{row};
    if (secondRow) rows.push_back(std::vector<Variant>(row.size(), Variant("second")));
    return table(columns, rows);
}

// The nine values as the children hold them, in the same order.
std::vector<std::string> values(const User& user) {
    std::vector<std::string> out;
    // The three children have different types, and the braces need one common type, hence the
    // casts to the base class.
    for (const RecordedUser* u : {static_cast<const RecordedUser*>(user.ClaimUser().get()),
                                  static_cast<const RecordedUser*>(user.PostUser().get()),
                                  static_cast<const RecordedUser*>(user.TransUser().get())}) {
        // Initials, id, name: this order must stay the same as in UserColumns, because the two
        // lists are compared index by index.
        out.push_back(u->Initials());
        out.push_back(u->UserId());
        out.push_back(u->UserName());
    }
    return out;
}

std::vector<std::string> rowValues() {
    std::vector<std::string> out;
    for (const auto& c : UserColumns) out.push_back(c.second);
    return out;
}

void fillOld(RecordedUser& u, const std::string& tag) {
    // The tag makes the old values differ between the children, so a value written to the wrong
    // child shows up in a comparison.
    u.setInitials(tag + " initials");
    u.setUserId(tag + " id");
    u.setUserName(tag + " name");
}

class UserTest : public testing::ScriptedTest {
protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        // The connection is left closed here, unlike in the other fixtures, because one test needs
        // Search to run before it is opened. The others call open() themselves.
        fillOld(*user->ClaimUser(), "claim");
        fillOld(*user->PostUser(), "post");
        fillOld(*user->TransUser(), "trans");
        // A snapshot of the nine old values, used later as the expected content of whatever a
        // search did not reach.
        old = values(*user);
    }
    void open() { modHalvoran::sharedConnection()->Open(testing::ScriptedConnection); }
    std::shared_ptr<User> user = std::make_shared<User>();
    std::vector<std::string> old;
};

TEST_F(UserTest, CreatesClaimPostAndTransUserInOrderAfterItsOwnNumber) {
    auto fresh = std::make_shared<User>();
    const auto own = fresh->ClassDebugID().toLong();
    // The user takes its own debug number first and then creates the children one after another,
    // so the offsets 1, 2 and 3 show the order of creation.
    EXPECT_EQ(fresh->ClaimUser()->ClassDebugID().toLong(), own + 1);
    EXPECT_EQ(fresh->PostUser()->ClassDebugID().toLong(), own + 2);
    EXPECT_EQ(fresh->TransUser()->ClassDebugID().toLong(), own + 3);
    EXPECT_EQ(fresh->ClaimUser(), fresh->ClaimUser());
    EXPECT_STREQ(fresh->ClaimUser()->className(), "ClaimUser");
    EXPECT_STREQ(fresh->PostUser()->className(), "PostUser");
    EXPECT_STREQ(fresh->TransUser()->className(), "TransUser");
    EXPECT_EQ(values(*fresh), std::vector<std::string>(9));
}

TEST_F(UserTest, EachUserClassKeepsItsThreeValuesApart) {
    // This one has no User around it, which shows the class also works by itself.
    const auto standalone = std::make_shared<ClaimUser>();
    for (RecordedUser* u : {static_cast<RecordedUser*>(standalone.get()),
                            static_cast<RecordedUser*>(user->PostUser().get()),
                            static_cast<RecordedUser*>(user->TransUser().get())}) {
        SCOPED_TRACE(u->className());
        u->setUserId("id");
        u->setUserName("name");
        u->setInitials("in");
        EXPECT_EQ(u->UserId(), "id");
        EXPECT_EQ(u->UserName(), "name");
        EXPECT_EQ(u->Initials(), "in");
    }
}

TEST_F(UserTest, FoundFillsTheNineValuesFromTheFirstRow) {
    open();
    // The added second row holds "second" in each column and must not appear in the result.
    script().answer("Halvo_UserInfo", userTable("", true));
    EXPECT_TRUE(user->Search("A10"));
    EXPECT_EQ(values(*user), rowValues());
    EXPECT_EQ(script().calls(), std::vector<std::string>{"Halvoran..Halvo_UserInfo 'A10'"});
}

TEST_F(UserTest, ApostropheIsDoubledInTheCall) {
    open();
    user->Search("A'10");
    EXPECT_EQ(script().calls(), std::vector<std::string>{"Halvoran..Halvo_UserInfo 'A''10'"});
}

TEST_F(UserTest, NotFoundEmptiesAllNine) {
    open();
    // With no answer scripted, the call returns no rows, which is the true not-found case: the
    // nine values are emptied rather than kept.
    EXPECT_FALSE(user->Search("A99"));
    EXPECT_EQ(values(*user), std::vector<std::string>(9));
}

// A NULL anywhere ends the search quietly with no: earlier values hold the row's, later ones
// keep theirs.
TEST_F(UserTest, NullColumnEndsTheSearchQuietlyWhereItIs) {
    open();
    for (size_t failing = 0; failing < UserColumns.size(); ++failing) {
        SCOPED_TRACE(UserColumns[failing].first);
        script().reset();
        script().answer("Halvo_UserInfo", userTable(UserColumns[failing].first));
        // The round before may have stored some of the row's values, so the old ones are put back
        // to match the snapshot again.
        fillOld(*user->ClaimUser(), "claim");
        fillOld(*user->PostUser(), "post");
        fillOld(*user->TransUser(), "trans");
        // Starts as true, so the false checked below can only have come from Search.
        bool found = true;
        EXPECT_NO_THROW(found = user->Search("A10"));
        EXPECT_FALSE(found);
        auto expected = rowValues();
        // Builds the expected mix. With PostUserID failing, at index 4, entries 0 to 3 are the
        // row's "BF", "U2", "Benjamin Flores" and "CR", and entries 4 to 8 are old, starting with
        // "post id".
        for (size_t i = failing; i < expected.size(); ++i) expected[i] = old[i];
        EXPECT_EQ(values(*user), expected);
    }
}

TEST_F(UserTest, SearchBeforeTheConnectionIsOpenReturnsNoAndChangesNothing) {
    bool found = true;
    EXPECT_NO_THROW(found = user->Search("A10"));
    EXPECT_FALSE(found);
    // Keeping the old values is what sets this failure apart from not found, which would have
    // emptied them.
    EXPECT_EQ(values(*user), old);
    EXPECT_TRUE(script().calls().empty());
}

TEST_F(UserTest, FailingCallsAndMissingColumnsAreSwallowed) {
    open();
    script().fail("Halvo_UserInfo", Error(errc::EngineError, "SQLite", "gone"));
    bool found = true;
    EXPECT_NO_THROW(found = user->Search("A10"));
    EXPECT_FALSE(found);

    script().reset();
    // The answer stops after two columns, so the store breaks off at ClaimUserName with the
    // initials and id already written.
    script().answer("Halvo_UserInfo", table({"ClaimUserInitials", "ClaimUserID"}, {{"BF", "U2"}}));
    found = true;
    EXPECT_NO_THROW(found = user->Search("A10"));
    EXPECT_FALSE(found);
    EXPECT_EQ(user->ClaimUser()->UserId(), "U2");
    EXPECT_EQ(user->ClaimUser()->UserName(), "claim name");
}

TEST_F(UserTest, ReplacedChildrenAreTheOnesFilled) {
    open();
    script().answer("Halvo_UserInfo", userTable());
    const auto original = user->PostUser();
    auto mine = std::make_shared<PostUser>();
    user->setPostUser(mine);
    EXPECT_EQ(user->PostUser(), mine);
    EXPECT_TRUE(user->Search("A10"));
    EXPECT_EQ(mine->UserName(), "Carmela Ramos");
    // Search writes through the pointer the user holds now; the child that was replaced keeps what
    // SetUp gave it.
    EXPECT_EQ(original->UserName(), "post name");
}

TEST_F(UserTest, AnEmptiedChildEndsTheSearchQuietly) {
    open();
    script().answer("Halvo_UserInfo", userTable());
    // The post user is the middle one in the store order, so the row still reaches the claim user
    // before it and never gets to the trans user after it.
    user->setPostUser(nullptr);
    EXPECT_EQ(user->PostUser(), nullptr);
    bool found = true;
    EXPECT_NO_THROW(found = user->Search("A10"));
    EXPECT_FALSE(found);
    EXPECT_EQ(user->ClaimUser()->UserName(), "Benjamin Flores");
    EXPECT_EQ(user->TransUser()->UserName(), "trans name");

    // Also on the clearing path: ClaimUser is emptied, TransUser is not reached.
    script().reset();
    EXPECT_NO_THROW(found = user->Search("A99"));
    EXPECT_FALSE(found);
    EXPECT_EQ(user->ClaimUser()->UserName(), "");
    EXPECT_EQ(user->TransUser()->UserName(), "trans name");
}

}  // namespace
}  // namespace halvoran
