// The claim record of one admission: the patient and the admission as the hospital recorded
// them, the claim's dates and flags, and the children that hold the member, the users, the
// charges, the diagnoses, the doctors, the payments, the computation, the signatory and the
// hospital. It loads an admission whole, lists patients, posts claims and drives transmittals.
#pragma once

#include <memory>
#include <string>

#include <halvoran/charges/charges.hpp>
#include <halvoran/charges/computations.hpp>
#include <halvoran/clinical/diagnosis.hpp>
#include <halvoran/clinical/doctors.hpp>
#include <halvoran/frame/hospital.hpp>
#include <halvoran/frame/signatory.hpp>
#include <halvoran/parties/member.hpp>
#include <halvoran/parties/user.hpp>
#include <halvoran/payments/payments.hpp>
#include <halvoran/platform/date.hpp>
#include <halvoran/platform/object.hpp>
#include <halvoran/platform/result_set.hpp>
#include <halvoran/platform/variant.hpp>

namespace halvoran {

class clsHalvoran : public Object {
public:
    // Creates the nine children in their fixed order; takes no instance number and touches
    // no database.
    clsHalvoran();
    // Releases the children in reverse order, then closes the thread's shared connection and
    // shared result sets, also for other records of the thread.
    ~clsHalvoran() override;
    clsHalvoran(const clsHalvoran&) = delete;
    clsHalvoran& operator=(const clsHalvoran&) = delete;

    const char* className() const override { return "clsHalvoran"; }

    // Opens the shared connection, sets its command time-out to 120 seconds and loads the
    // signatory and the hospital.
    bool InitConnection(const std::string& strConnection);

    // Loads the admission's patient row, then has every child load its part of it; true
    // when the admission was found.
    bool Search(const std::string& strIdNum);

    // Posts the loaded and edited claim: 110 values in one call, or 115 with the final
    // diagnoses' ICD codes. Nothing is sent when a value cannot be read.
    void SaveData();
    void SaveDataNew();

    // Patient lists: each fills and returns the thread's own shared result set for it.
    std::shared_ptr<db::ResultSet> ListInPatients(const std::string& strSearch = "");
    std::shared_ptr<db::ResultSet> ListOutPatients(const Variant& strSearch = Variant(""),
                                                   int16_t intCurrent = 1, int16_t intOption = 1);
    std::shared_ptr<db::ResultSet> ListPostedPatients(const std::string& strSearch,
                                                      const std::string& strType = "1",
                                                      int16_t intOption = 1,
                                                      int16_t intPatientType = 1);
    std::shared_ptr<db::ResultSet> ListComputedPatients(const std::string& strSearch = "",
                                                        int16_t intOption = 1,
                                                        int16_t intInOut = 1);
    std::shared_ptr<db::ResultSet> ListReceivablePatients(const std::string& strSearch = "",
                                                          int16_t intOption = 1);
    std::shared_ptr<db::ResultSet> ListSubReceivablePatients(const std::string& strHospNum);

    // Transmittals and the claimed mark: one procedure call each, from the arguments alone.
    void DropTransmittal();
    void CreateTableTransmittal(const std::string& strUserID, const std::string& strReportDate);
    void InsertTransmittal(const std::string& strId, const std::string& strUserID,
                           const std::string& strTransDate);
    std::shared_ptr<db::ResultSet> ListTransmittal(const Date& datBegin, const Date& datEnd,
                                                   const std::string& strType);
    void UpdateClaimedPatient(const std::string& strIdNum, const std::string& strUserID);

    // The patient and the admission.
    std::string HospNum() const { return hospNum_; }
    void setHospNum(const std::string& v) { hospNum_ = v; }
    std::string IdNum() const { return idNum_; }
    void setIdNum(const std::string& v) { idNum_ = v; }
    std::string LastName() const { return lastName_; }
    void setLastName(const std::string& v) { lastName_ = v; }
    std::string FirstName() const { return firstName_; }
    void setFirstName(const std::string& v) { firstName_ = v; }
    std::string MiddleName() const { return middleName_; }
    void setMiddleName(const std::string& v) { middleName_ = v; }
    std::string CompleteName() const { return completeName_; }
    void setCompleteName(const std::string& v) { completeName_ = v; }
    Date AdmissionDate() const { return admissionDate_; }
    void setAdmissionDate(const Date& v) { admissionDate_ = v; }
    std::string AdmissionTime() const { return admissionTime_; }
    void setAdmissionTime(const std::string& v) { admissionTime_ = v; }
    std::string DischargedDate() const { return dischargedDate_; }
    void setDischargedDate(const std::string& v) { dischargedDate_ = v; }
    std::string DischargeTime() const { return dischargeTime_; }
    void setDischargeTime(const std::string& v) { dischargeTime_ = v; }
    std::string Relationship() const { return relationship_; }
    void setRelationship(const std::string& v) { relationship_ = v; }
    std::string Condition() const { return condition_; }
    void setCondition(const std::string& v) { condition_ = v; }
    std::string CaseType() const { return caseType_; }
    void setCaseType(const std::string& v) { caseType_ = v; }
    bool PTB() const { return ptb_; }
    void setPTB(bool v) { ptb_ = v; }
    std::string Sex() const { return sex_; }
    void setSex(const std::string& v) { sex_ = v; }
    std::string Age() const { return age_; }
    void setAge(const std::string& v) { age_ = v; }
    std::string HouseStreet() const { return houseStreet_; }
    void setHouseStreet(const std::string& v) { houseStreet_ = v; }
    std::string Barangay() const { return barangay_; }
    void setBarangay(const std::string& v) { barangay_ = v; }
    std::string ZipCode() const { return zipCode_; }
    void setZipCode(const std::string& v) { zipCode_ = v; }
    std::string Municipality() const { return municipality_; }
    void setMunicipality(const std::string& v) { municipality_ = v; }
    std::string Province() const { return province_; }
    void setProvince(const std::string& v) { province_ = v; }
    std::string MemberNumber() const { return memberNumber_; }
    void setMemberNumber(const std::string& v) { memberNumber_ = v; }

    // The claim's dates and flags.
    Date PostDate() const { return postDate_; }
    void setPostDate(const Date& v) { postDate_ = v; }
    Date ClaimDate() const { return claimDate_; }
    void setClaimDate(const Date& v) { claimDate_ = v; }
    Date TransDate() const { return transDate_; }
    void setTransDate(const Date& v) { transDate_ = v; }
    bool PaymentDenied() const { return paymentDenied_; }
    void setPaymentDenied(bool v) { paymentDenied_ = v; }
    bool Refunded() const { return refunded_; }
    void setRefunded(bool v) { refunded_ = v; }
    Date DateRefunded() const { return dateRefunded_; }
    void setDateRefunded(const Date& v) { dateRefunded_ = v; }

    // The children: each read returns the held object, each set puts the caller's in place.
    std::shared_ptr<halvoran::Member> Member() const { return member_; }
    void setMember(std::shared_ptr<halvoran::Member> v) { member_ = std::move(v); }
    std::shared_ptr<halvoran::User> User() const { return user_; }
    void setUser(std::shared_ptr<halvoran::User> v) { user_ = std::move(v); }
    std::shared_ptr<halvoran::Charges> Charges() const { return charges_; }
    void setCharges(std::shared_ptr<halvoran::Charges> v) { charges_ = std::move(v); }
    std::shared_ptr<halvoran::Diagnosis> Diagnosis() const { return diagnosis_; }
    void setDiagnosis(std::shared_ptr<halvoran::Diagnosis> v) { diagnosis_ = std::move(v); }
    std::shared_ptr<halvoran::Doctors> Doctors() const { return doctors_; }
    void setDoctors(std::shared_ptr<halvoran::Doctors> v) { doctors_ = std::move(v); }
    std::shared_ptr<halvoran::Payments> Payments() const { return payments_; }
    void setPayments(std::shared_ptr<halvoran::Payments> v) { payments_ = std::move(v); }
    std::shared_ptr<halvoran::Computations> Computations() const { return computations_; }
    void setComputations(std::shared_ptr<halvoran::Computations> v) {
        computations_ = std::move(v);
    }
    std::shared_ptr<halvoran::Signatory> Signatory() const { return signatory_; }
    void setSignatory(std::shared_ptr<halvoran::Signatory> v) { signatory_ = std::move(v); }
    std::shared_ptr<halvoran::Hospital> Hospital() const { return hospital_; }
    void setHospital(std::shared_ptr<halvoran::Hospital> v) { hospital_ = std::move(v); }

private:
    void post(bool secondForm);

    std::string hospNum_, idNum_, lastName_;
    Date admissionDate_;
    std::string dischargedDate_, relationship_, condition_, caseType_;
    bool ptb_ = false;
    std::string sex_, age_;
    Date postDate_, claimDate_, transDate_;
    std::string houseStreet_, barangay_, zipCode_, municipality_;
    // Created in this order, released in the reverse.
    std::shared_ptr<halvoran::Member> member_;
    std::shared_ptr<halvoran::User> user_;
    std::shared_ptr<halvoran::Charges> charges_;
    std::shared_ptr<halvoran::Diagnosis> diagnosis_;
    std::shared_ptr<halvoran::Doctors> doctors_;
    std::shared_ptr<halvoran::Payments> payments_;
    std::string memberNumber_;
    std::shared_ptr<halvoran::Computations> computations_;
    std::shared_ptr<halvoran::Signatory> signatory_;
    std::shared_ptr<halvoran::Hospital> hospital_;
    bool paymentDenied_ = false;
    std::string firstName_, middleName_, completeName_, province_, admissionTime_, dischargeTime_;
    bool refunded_ = false;
    Date dateRefunded_;
};

}  // namespace halvoran
