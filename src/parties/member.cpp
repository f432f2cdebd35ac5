/*
 * Holds a member's details together with an Employer object, and fills both from the database.
 * Search reads the member's row and then has the employer look itself up by the number found in
 * that row. ListMember instead hands back a result set shared by the whole thread and leaves this
 * object's fields alone.
 */
#include <halvoran/parties/member.hpp>

#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"
#include "frame/require.hpp"

namespace halvoran {
namespace {

using frame::trappedGet;
using frame::trappedLet;

}  // namespace

// An employer object exists from the start, so Search can fill it without the caller supplying
// one.
Member::Member() : employer_(std::make_shared<halvoran::Employer>()) {}

std::shared_ptr<halvoran::Employer> Member::Employer() const {
    return trappedGet("Member", "Employer", employer_);
}
void Member::setEmployer(std::shared_ptr<halvoran::Employer> v) {
    // The object is shared with the caller, not copied, so a later Search changes the caller's
    // employer as well. An empty pointer is accepted here, but Search then fails once it has found
    // a member.
    frame::renumbering(frame::propertySet("Member", "Employer"), [&] { employer_ = std::move(v); });
}
std::string Member::Municipality() const {
    return trappedGet("Member", "Municipality", municipality_);
}
void Member::setMunicipality(const std::string& v) {
    trappedLet("Member", "Municipality", municipality_, v);
}
std::string Member::ZipCode() const {
    return trappedGet("Member", "ZipCode", zipCode_);
}
void Member::setZipCode(const std::string& v) {
    trappedLet("Member", "ZipCode", zipCode_, v);
}
std::string Member::Barangay() const {
    return trappedGet("Member", "Barangay", barangay_);
}
void Member::setBarangay(const std::string& v) {
    trappedLet("Member", "Barangay", barangay_, v);
}
std::string Member::HouseStreet() const {
    return trappedGet("Member", "HouseStreet", houseStreet_);
}
void Member::setHouseStreet(const std::string& v) {
    trappedLet("Member", "HouseStreet", houseStreet_, v);
}
std::string Member::LastName() const {
    return trappedGet("Member", "LastName", lastName_);
}
void Member::setLastName(const std::string& v) {
    trappedLet("Member", "LastName", lastName_, v);
}
std::string Member::MemberType() const {
    return trappedGet("Member", "MemberType", memberType_);
}
void Member::setMemberType(const std::string& v) {
    trappedLet("Member", "MemberType", memberType_, v);
}
std::string Member::MemberNumber() const {
    return trappedGet("Member", "MemberNumber", memberNumber_);
}
void Member::setMemberNumber(const std::string& v) {
    trappedLet("Member", "MemberNumber", memberNumber_, v);
}

bool Member::Search(const std::string& strMemberNum) {
    return frame::renumbering(frame::method("Member", "Search"), [&] {
        bool result = false;
        auto rs = modHalvoran::openRead(frame::CallText("Halvo_MemberInfo").arg(strMemberNum));
        if (rs->RecordCount() < 1) {
            setBarangay("");
            setEmployerNumber("");
            setHouseStreet("");
            setLastName("");
            setMemberNumber("");
            setMemberType("");
            setMunicipality("");
            setZipCode("");
            setBirthDate(Date());
        } else {
            setBarangay(rs->field("Barangay").toText());
            // Must be stored before the employer lookup below, which reads it back through
            // EmployerNumber().
            setEmployerNumber(rs->field("EmployerNumber").toText());
            setHouseStreet(rs->field("HouseStreet").toText());
            setLastName(rs->field("LastName").toText());
            setFirstName(rs->field("FirstName").toText());
            setMiddleName(rs->field("MiddleName").toText());
            setCompleteName(rs->field("MemberName").toText());
            // The number comes from the argument, not from the row, and is kept exactly as passed;
            // Employer::Search trims its own.
            setMemberNumber(strMemberNum);
            setMemberType(rs->field("MemberType").toText());
            setMunicipality(rs->field("Municipality").toText());
            setZipCode(rs->field("ZipCode").toText());
            setBirthDate(rs->field("BirthDate").toDate());
            setProvince(rs->field("Province").toText());
            // Whether the employer is found does not change whether the member is.
            frame::require(Employer(), "Employer").Search(EmployerNumber());
            // Reached only when the employer lookup raised no error. An empty employer reference
            // or a failed read leaves through the trap, so the caller gets error 9999 from
            // "Member:Search Method" and no result.
            result = true;
        }
        if (rs->isOpen()) rs->Close();
        return result;
    });
}

std::shared_ptr<db::ResultSet> Member::ListMember(const std::string& strSearch,
                                                  const std::string& strType) {
    // Unlike Search, this keeps the number and description of a failure and changes only its
    // source. For "Cruz" and "A" the call text is Halvoran..Halvo_ListMembers 'Cruz','A'. The next
    // call on the same thread, even from another Member, closes and refills the returned result
    // set, so read the rows before calling again.
    return frame::relabelling("Member.ListMember", [&] {
        return modHalvoran::reopenList(
            modHalvoran::ListSlot::Members,
            frame::CallText("Halvo_ListMembers").arg(strSearch).arg(strType));
    });
}

}  // namespace halvoran
