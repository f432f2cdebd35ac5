/*
 * Groups three user records, for claims, posting and transmittal roles as the column prefixes name
 * them, and fills them from one database row. Search opens the row, then passes each child with a
 * function that supplies its values to storeUser, which writes them. Property accessors report
 * failures as error 9999, whereas Search hides them and just returns false or true.
 */
#include <halvoran/parties/user.hpp>

#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"
#include "frame/require.hpp"

namespace halvoran {
namespace {

using frame::propertySet;
using frame::renumbering;
using frame::trappedGet;

// Stores one user's initials, identifier and name, in that order; the child is fetched
// through the User's property for each value, so a child the caller put in place is filled.
template <class Child, class Value>
void storeUser(Child child, const char* name, Value value) {
    // The pointer returned by child() lives until the end of the statement, which keeps the object
    // alive while its setter runs. An empty pointer makes require throw.
    frame::require(child(), name).setInitials(value("Initials"));
    frame::require(child(), name).setUserId(value("ID"));
    frame::require(child(), name).setUserName(value("Name"));
}

}  // namespace

User::User()
    : claimUser_(std::make_shared<halvoran::ClaimUser>()),
      postUser_(std::make_shared<halvoran::PostUser>()),
      transUser_(std::make_shared<halvoran::TransUser>()) {}

User::~User() {
    // Each reset gives up only this object's reference; a child that a caller still holds lives
    // on.
    transUser_.reset();
    postUser_.reset();
    claimUser_.reset();
}

std::shared_ptr<halvoran::TransUser> User::TransUser() const {
    return trappedGet("User", "TransUser", transUser_);
}
void User::setTransUser(std::shared_ptr<halvoran::TransUser> v) {
    renumbering(propertySet("User", "TransUser"), [&] { transUser_ = std::move(v); });
}
std::shared_ptr<halvoran::PostUser> User::PostUser() const {
    return trappedGet("User", "PostUser", postUser_);
}
void User::setPostUser(std::shared_ptr<halvoran::PostUser> v) {
    renumbering(propertySet("User", "PostUser"), [&] { postUser_ = std::move(v); });
}
std::shared_ptr<halvoran::ClaimUser> User::ClaimUser() const {
    return trappedGet("User", "ClaimUser", claimUser_);
}
void User::setClaimUser(std::shared_ptr<halvoran::ClaimUser> v) {
    renumbering(propertySet("User", "ClaimUser"), [&] { claimUser_ = std::move(v); });
}

bool User::Search(const std::string& strIdNum) {
    // Declared outside the body because swallowing returns whatever it holds after a failure.
    bool result = false;
    return frame::swallowing(result, [&] {
        auto rs = modHalvoran::openRead(frame::CallText("Halvo_UserInfo").arg(strIdNum));
        const auto claimUser = [this] { return ClaimUser(); };
        const auto postUser = [this] { return PostUser(); };
        const auto transUser = [this] { return TransUser(); };
        if (rs->RecordCount() < 1) {
            // Takes a column name like the row reader below, so storeUser can clear a child by the
            // same path that fills it.
            const auto empty = [](const char*) { return std::string(); };
            storeUser(claimUser, "ClaimUser", empty);
            storeUser(postUser, "PostUser", empty);
            storeUser(transUser, "TransUser", empty);
        } else {
            // Columns are the user's role followed by "Initials", "ID" or "Name".
            const auto columnsOf = [&rs](const char* role) {
                // For role "PostUser" and "ID" this reads column PostUserID. It refers to rs
                // without owning it, so it must not outlive this call.
                return [&rs, role](const char* what) {
                    return rs->field(std::string(role) + what).toText();
                };
            };
            storeUser(claimUser, "ClaimUser", columnsOf("ClaimUser"));
            storeUser(postUser, "PostUser", columnsOf("PostUser"));
            storeUser(transUser, "TransUser", columnsOf("TransUser"));
            // Set only after all three children are stored, so a missing column or an empty child
            // makes the search return false, though children filled earlier keep their new values.
            result = true;
        }
        // The result is settled by now, so an error while closing is swallowed without changing
        // it.
        if (rs->isOpen()) rs->Close();
    });
}

}  // namespace halvoran
