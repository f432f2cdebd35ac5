/*
 * Carries out the steps that work on one claim record and turns the loaded claim into JSON. The
 * record is the shared state: a search fills it, and the later steps read or change its parts in
 * place. A claim must therefore be loaded before its document is built or its computation is
 * stored. Posting does its own search, then sets the user, fills the empty slots and saves, in
 * that order.
 */
#include "commands/record_steps.hpp"

#include "errors.hpp"

namespace cli {
namespace {

// Reads the fields as the last search left them. The four that pass through date() are date
// values, while DischargedDate goes out just as the record returns it.
Json patientDocument(const halvoran::clsHalvoran& r) {
    return Json{
        {"IdNum", r.IdNum()},
        {"HospNum", r.HospNum()},
        {"LastName", r.LastName()},
        {"FirstName", r.FirstName()},
        {"MiddleName", r.MiddleName()},
        {"CompleteName", r.CompleteName()},
        {"Sex", r.Sex()},
        {"Age", r.Age()},
        {"HouseStreet", r.HouseStreet()},
        {"Barangay", r.Barangay()},
        {"Municipality", r.Municipality()},
        {"Province", r.Province()},
        {"ZipCode", r.ZipCode()},
        {"AdmissionDate", date(r.AdmissionDate())},
        {"AdmissionTime", r.AdmissionTime()},
        {"DischargedDate", r.DischargedDate()},
        {"DischargeTime", r.DischargeTime()},
        {"Relationship", r.Relationship()},
        {"Condition", r.Condition()},
        {"CaseType", r.CaseType()},
        {"PTB", r.PTB()},
        {"MemberNumber", r.MemberNumber()},
        {"PostDate", date(r.PostDate())},
        {"ClaimDate", date(r.ClaimDate())},
        {"TransDate", date(r.TransDate())},
        {"PaymentDenied", r.PaymentDenied()},
        {"Refunded", r.Refunded()},
        {"DateRefunded", date(r.DateRefunded())},
    };
}

// Appends empty items until the collection holds `slots`; returns how many it added.
template <class Collection, class AddEmpty>
int fill(Collection& collection, int32_t slots, AddEmpty addEmpty) {
    // With 3 items and 5 slots it adds keys 4 and 5 and returns 2; a collection already holding 5
    // or more is left alone and gives 0. The loop ends only because each addEmpty call raises
    // Count, so the callback must add to this same collection.
    int added = 0;
    while (collection.Count() < slots) {
        addEmpty(static_cast<int16_t>(collection.Count() + 1));
        ++added;
    }
    return added;
}

// Changes the loaded record, not just the returned counts: the items added here are part of the
// claim when it is saved. Existing items keep their places, as empty ones are only added behind
// them.
Json fillPostingSlots(halvoran::clsHalvoran& record) {
    const halvoran::Date none;
    const halvoran::Currency nothing;
    auto finals = record.Diagnosis()->FinalDiagnosis();
    auto doctors = record.Doctors();
    auto physicians = doctors->Physician();
    auto surgeons = doctors->Surgeon();
    auto anesthesiologists = doctors->Anesthesiologist();
    return Json{
        {"FinalDiagnosis", fill(*finals, 5, [&](int16_t key) { finals->Add(key, ""); })},
        {"Physician", fill(*physicians, 2,
                           [&](int16_t key) {
                               physicians->Add(key, "", "", "", none, nothing, nothing, nothing, "",
                                               "");
                           })},
        {"Surgeon",
         fill(*surgeons, 4,
              [&](int16_t key) { surgeons->Add(key, "", "", "", none, 0, 0, 0, "", ""); })},
        {"Anesthesiologist", fill(*anesthesiologists, 4,
                                  [&](int16_t key) {
                                      anesthesiologists->Add(key, "", "", "", none, 0, 0, 0, "",
                                                             "");
                                  })},
    };
}

}  // namespace

// Every path that needs a loaded claim can rely on this throwing, rather than going on with a
// record that found nothing.
void searchClaim(halvoran::clsHalvoran& record, const std::string& admission) {
    if (!record.Search(admission)) throw CommandError("admission " + admission + " not found");
}

Json claimDocument(halvoran::clsHalvoran& record) {
    const auto member = record.Member();
    return Json{
        {"patient", patientDocument(record)},
        {"member", memberDocument(*member)},
        {"employer", employerDocument(*member->Employer())},
        {"users", usersDocument(*record.User())},
        {"diagnoses", diagnosesDocument(*record.Diagnosis())},
        {"doctors", doctorsDocument(*record.Doctors())},
        {"charges", chargesDocument(*record.Charges())},
        {"payments", paymentsDocument(*record.Payments())},
    };
}

// Needs the claim of the same admission loaded already: the hospital number, RUV and RVS come from
// the record, while the admission and the amounts come from the caller, and nothing here checks
// that they belong together.
void saveComputation(halvoran::clsHalvoran& record, const std::string& admission,
                     const std::string& user, int16_t intInOrOut, const ComputedAmounts& a) {
    const auto actual = record.Charges()->Actual();
    const auto d = [](halvoran::Currency amount) { return amount.toDouble(); };
    // The amounts go in three groups, actual, benefit and patient, each in the order room and
    // board, drugs, others, operating room. All are plain doubles, so a swapped pair would compile
    // unnoticed.
    actual->SaveActualCharges(admission, record.HospNum(), d(a.roomAndBoard.actual),
                              d(a.drugs.actual), d(a.others.actual), d(a.operatingRoom.actual),
                              d(a.roomAndBoard.benefit), d(a.drugs.benefit), d(a.others.benefit),
                              d(a.operatingRoom.benefit), d(a.roomAndBoard.patient),
                              d(a.drugs.patient), d(a.others.patient), d(a.operatingRoom.patient),
                              user, 1, intInOrOut, actual->RUV(), actual->RVS());
}

Json postClaim(halvoran::clsHalvoran& record, const std::string& admission, const std::string& user,
               bool secondForm) {
    searchClaim(record, admission);
    // Must follow the search, which loads the claim's users, and precede the save. An empty user
    // leaves the loaded one in place.
    if (!user.empty()) record.User()->PostUser()->setUserId(user);
    // The filling comes before either save, and its counts are kept for the result. A claim with
    // one physician, for example, reports 1 under Physician.
    const Json filled = fillPostingSlots(record);
    if (secondForm) {
        record.SaveDataNew();
    } else {
        record.SaveData();
    }
    // PostUser is read back from the record, so it names the user in effect even when the caller
    // gave none.
    return Json{{"admission", admission},
                {"procedure", secondForm ? "Halvo_SavePostedDataNew" : "Halvo_SavePostedData"},
                {"PostUser", record.User()->PostUser()->UserId()},
                {"filled", filled}};
}

}  // namespace cli
