// The insured member of one admission, with the member's employer, and the search list of
// members for the front end.
#pragma once

#include <memory>
#include <string>

#include <halvoran/frame/numbered.hpp>
#include <halvoran/parties/employer.hpp>
#include <halvoran/platform/date.hpp>
#include <halvoran/platform/result_set.hpp>

namespace halvoran {

class Member : public Numbered {
public:
    // Takes its instance number, then creates its Employer.
    Member();

    const char* className() const override { return "Member"; }

    std::string Province() const { return province_; }
    void setProvince(const std::string& v) { province_ = v; }
    std::string CompleteName() const { return completeName_; }
    void setCompleteName(const std::string& v) { completeName_ = v; }
    std::string MiddleName() const { return middleName_; }
    void setMiddleName(const std::string& v) { middleName_ = v; }
    std::string FirstName() const { return firstName_; }
    void setFirstName(const std::string& v) { firstName_ = v; }
    Date BirthDate() const { return birthDate_; }
    void setBirthDate(const Date& v) { birthDate_ = v; }

    // The thread's shared member list, closed and reopened on the members matching the
    // search; the meaning of strType belongs to the database.
    std::shared_ptr<db::ResultSet> ListMember(const std::string& strSearch,
                                              const std::string& strType);

    std::string EmployerNumber() const { return employerNumber_; }
    void setEmployerNumber(const std::string& v) { employerNumber_ = v; }
    std::shared_ptr<halvoran::Employer> Employer() const;
    void setEmployer(std::shared_ptr<halvoran::Employer> v);
    std::string Municipality() const;
    void setMunicipality(const std::string& v);
    std::string ZipCode() const;
    void setZipCode(const std::string& v);
    std::string Barangay() const;
    void setBarangay(const std::string& v);
    std::string HouseStreet() const;
    void setHouseStreet(const std::string& v);
    std::string LastName() const;
    void setLastName(const std::string& v);
    std::string MemberType() const;
    void setMemberType(const std::string& v);
    std::string MemberNumber() const;
    void setMemberNumber(const std::string& v);

    // Loads the member of this number and then the member's employer; true when the
    // database knows the member.
    bool Search(const std::string& strMemberNum);

private:
    std::string province_, completeName_, middleName_, firstName_;
    Date birthDate_;
    std::string employerNumber_;
    std::shared_ptr<halvoran::Employer> employer_;
    std::string municipality_, zipCode_, barangay_, houseStreet_, lastName_, memberType_,
        memberNumber_;
};

}  // namespace halvoran
