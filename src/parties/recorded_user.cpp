/*
 * Keeps a user's identifier, name and initials behind the renumbering trap. The class part of an
 * error's source comes from className() instead of a literal, so the text before ":UserId Property
 * Get" is whatever that call returns.
 */
#include <halvoran/parties/recorded_user.hpp>

#include "frame/error_styles.hpp"

namespace halvoran {

using frame::trappedGet;
using frame::trappedLet;

std::string RecordedUser::UserId() const {
    return trappedGet(className(), "UserId", userId_);
}
void RecordedUser::setUserId(const std::string& v) {
    trappedLet(className(), "UserId", userId_, v);
}
std::string RecordedUser::UserName() const {
    return trappedGet(className(), "UserName", userName_);
}
void RecordedUser::setUserName(const std::string& v) {
    trappedLet(className(), "UserName", userName_, v);
}
std::string RecordedUser::Initials() const {
    return trappedGet(className(), "Initials", initials_);
}
void RecordedUser::setInitials(const std::string& v) {
    trappedLet(className(), "Initials", initials_, v);
}

}  // namespace halvoran
