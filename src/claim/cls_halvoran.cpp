/*
 * Holds the claim for one admission: the patient fields live here, and child objects carry the
 * member, charges, diagnosis, doctors, payments and users. InitConnection comes first, because it
 * opens the shared connection and fills the signatory and the hospital from it. Search then loads
 * one patient row into the fields and passes the identifiers on to the children, which run their
 * own searches. The connection is reached through modHalvoran and not held here, so the destructor
 * asks modHalvoran to close what is open.
 */
#include <halvoran/claim/cls_halvoran.hpp>

#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"
#include "frame/require.hpp"

namespace halvoran {

using frame::require;

// Gives the claim a full set of children from the start, all of them empty until InitConnection or
// Search fills them.
clsHalvoran::clsHalvoran() {
    member_ = std::make_shared<halvoran::Member>();
    user_ = std::make_shared<halvoran::User>();
    charges_ = std::make_shared<halvoran::Charges>();
    diagnosis_ = std::make_shared<halvoran::Diagnosis>();
    doctors_ = std::make_shared<halvoran::Doctors>();
    payments_ = std::make_shared<halvoran::Payments>();
    computations_ = std::make_shared<halvoran::Computations>();
    signatory_ = std::make_shared<halvoran::Signatory>();
    hospital_ = std::make_shared<halvoran::Hospital>();
}

clsHalvoran::~clsHalvoran() {
    // The children are released in the reverse order of their creation, and before closeAll, so
    // this object's references are gone when the shared database objects are closed. A child that
    // a caller still holds lives on, since reset gives up only this reference.
    hospital_.reset();
    signatory_.reset();
    computations_.reset();
    payments_.reset();
    doctors_.reset();
    diagnosis_.reset();
    charges_.reset();
    user_.reset();
    member_.reset();
    try {
        modHalvoran::closeAll();
    } catch (...) {
        // Closing objects that are open cannot fail; a destructor never throws.
    }
}

// Opens the shared connection, then copies the first signatory row and the first hospital row into
// the two children. It returns true once the body has run to its end.
bool clsHalvoran::InitConnection(const std::string& strConnection) {
    bool result = false;
    return frame::relabelling("Halvoran.InitConnection", [&] {
        auto connection = modHalvoran::sharedConnection();
        // Open must come before the two reads below. User and password go in as empty texts, so
        // any credentials have to be in strConnection.
        connection->Open(strConnection, "", "");
        connection->setCommandTimeout(120);
        result = true;

        auto rs = modHalvoran::openRead("Halvoran..Halvo_ActiveSignatory");
        // An empty table leaves the signatory with the values it already had, and the call still
        // succeeds. The hospital below is treated the same way.
        if (rs->RecordCount() > 0) {
            require(Signatory(), "Signatory").setSignatoryName(rs->field("Signatory").toText());
            require(Signatory(), "Signatory")
                .setOfficialCapacity(rs->field("OfficialCapacity").toText());
        }
        // The signatory rows are closed before rs is pointed at the next result set.
        rs->Close();
        rs = modHalvoran::openRead("Halvoran..Halvo_HospitalInfo");
        if (rs->RecordCount() > 0) {
            auto& h = require(Hospital(), "Hospital");
            h.setHospitalName(rs->field("HospitalName").toText());
            h.setAddress(rs->field("Address").toText());
            h.setAccrNumber(rs->field("AccrNumber").toText());
            h.setBeds(rs->field("Beds").toText());
            h.setCategory(rs->field("Category").toText());
            h.setStreet(rs->field("Street").toText());
            h.setBarangay(rs->field("Barangay").toText());
            h.setMunicipality(rs->field("Municipality").toText());
            h.setProvince(rs->field("Province").toText());
            h.setZipCode(rs->field("ZipCode").toText());
        }
        return result;
    });
}

// Loads the patient whose admission number is strIdNum. With no row the patient is reset and the
// result is false before any child is searched; otherwise the fields are filled first, because two
// of the child searches read them.
bool clsHalvoran::Search(const std::string& strIdNum) {
    return frame::relabelling("Halvoran..Halvoran.Search", [&] {
        auto rs = modHalvoran::openRead(frame::CallText("Halvo_PatientInfo").arg(strIdNum));
        if (rs->RecordCount() < 1) {
            hospNum_.clear();
            idNum_.clear();
            lastName_.clear();
            admissionDate_ = Date();
            dischargedDate_.assign(1, '0');  // "0": not discharged, as the record shows it
            relationship_.clear();
            condition_.clear();
            caseType_.clear();
            ptb_ = false;
            sex_.clear();
            age_.clear();
            postDate_ = claimDate_ = transDate_ = Date();
            houseStreet_.clear();
            barangay_.clear();
            zipCode_.clear();
            municipality_.clear();
            memberNumber_.clear();
            paymentDenied_ = false;
            refunded_ = false;
            return false;
        }
        // These helpers read from the row rs stands on and convert by the field's type, so each
        // assignment below needs only its column name.
        const auto text = [&](const char* column) { return rs->field(column).toText(); };
        const auto date = [&](const char* column) { return rs->field(column).toDate(); };
        const auto flag = [&](const char* column) { return rs->field(column).toBool(); };
        hospNum_ = text("HospNumber");
        idNum_ = text("AdmNumber");
        lastName_ = text("LastName");
        firstName_ = text("FirstName");
        middleName_ = text("MiddleName");
        completeName_ = text("PatientName");
        admissionDate_ = date("AdmDate");
        // The discharge date is kept as text, unlike the admission date, so that it can also hold
        // the "0" that marks a patient not yet discharged.
        dischargedDate_ = text("DcrDate");
        relationship_ = text("Relationship");
        condition_ = text("Condition");
        caseType_ = text("CaseType");
        ptb_ = flag("PTB");
        sex_ = text("Sex");
        age_ = text("Age");
        postDate_ = date("PostDate");
        claimDate_ = date("ClaimDate");
        transDate_ = date("TransDate");
        houseStreet_ = text("HouseStreet");
        barangay_ = text("Barangay");
        zipCode_ = text("ZipCode");
        municipality_ = text("Municipality");
        province_ = text("Province");
        memberNumber_ = text("MemberNumber");
        paymentDenied_ = flag("PaymentDenied");
        dischargeTime_ = text("DcrTime");
        admissionTime_ = text("AdmTime");
        refunded_ = flag("Refunded");
        dateRefunded_ = date("DateRefunded");

        // The children load the same admission; what each finds does not change the outcome.
        auto& charges = require(Charges(), "Charges");
        // Charges has no search of its own here: its Actual and Claim parts are each loaded with
        // the admission number.
        require(charges.Actual(), "Actual").Search(strIdNum);
        require(charges.Claim(), "Claim").Search(strIdNum);
        require(Diagnosis(), "Diagnosis").Search(strIdNum);
        require(Doctors(), "Doctors").Search(strIdNum);
        // Member is looked up by the member number from the row just read, so this must stay below
        // the assignment of memberNumber_. The user search likewise takes idNum_ as the row gave
        // it, not the caller's text.
        require(Member(), "Member").Search(memberNumber_);
        require(Payments(), "Payments").Search(strIdNum);
        require(User(), "User").Search(idNum_);
        return true;
    });
}

}  // namespace halvoran
