/*
 * Turns the parts of a claim into JSON documents, and runs the benefit computation and gathers its
 * amounts. The document builders read the objects they are handed and do not load them, so a
 * caller must have searched the claim first. Small helpers give charges, doctors and users one
 * common shape, with amounts and dates passed through money and date. For a computation,
 * runComputation prepares and runs it, computedAmounts derives the patient's shares and the
 * totals, and computedDocument lays them out. The same ComputedAmounts can also be handed to
 * saveComputation, so the figures shown and the figures stored come from one reading. Nothing is
 * kept here between calls.
 */
#include "commands/claim_parts.hpp"

namespace cli {
namespace {

using halvoran::Currency;

Json recordedUser(const halvoran::RecordedUser& user) {
    return Json{
        {"UserId", user.UserId()}, {"UserName", user.UserName()}, {"Initials", user.Initials()}};
}

// A template, because physicians, surgeons and anesthesiologists are separate item types that
// share these accessor names. The date comes in as a parameter since its accessor is not spelled
// alike in all three.
template <class Item>
Json doctorLine(const Item& doc, halvoran::Date performed) {
    return Json{
        {"Key", doc.Key()},
        {"DocCode", doc.DocCode()},
        {"DocName", doc.DocName()},
        {"ServicePerformed", doc.ServicePerformed()},
        {"DatePerformed", date(performed)},
        {"ActualPF", money(doc.ActualPF())},
        {"HalvoranPF", money(doc.HalvoranPF())},
        {"PatientPF", money(doc.PatientPF())},
        {"TinNumber", doc.TinNumber()},
        {"HalvoNumber", doc.HalvoNumber()},
    };
}

Json split(Currency actual, Currency halvoran, Currency patient) {
    return Json{
        {"Actual", money(actual)}, {"Halvoran", money(halvoran)}, {"Patient", money(patient)}};
}

// The counterpart of split for totals, which are passed as double instead of Currency. The keys
// must stay the same as in split, so that a Total reads like any category beside it.
Json totals(double actual, double halvoran, double patient) {
    return Json{
        {"Actual", money(actual)}, {"Halvoran", money(halvoran)}, {"Patient", money(patient)}};
}

Json category(const CategoryAmounts& amounts) {
    return Json{{"Category", amounts.category},
                {"Actual", money(amounts.actual)},
                {"Benefit", money(amounts.benefit)},
                {"Patient", money(amounts.patient)}};
}

// Both amounts become Currency before the subtraction, so the share carries no floating-point
// remainder: 1000.10 less 800.05 gives exactly 200.05. The share is not limited at zero, so a
// benefit above the actual charge gives a negative one. The name is kept as a bare pointer and
// must outlive the result, which the string literals passed here do.
CategoryAmounts amountsOf(const char* name, double actual, double benefit) {
    const Currency a = Currency::fromDouble(actual), b = Currency::fromDouble(benefit);
    return {name, a, b, a - b};
}

}  // namespace

Json memberDocument(const halvoran::Member& member) {
    return Json{
        {"MemberNumber", member.MemberNumber()},
        {"MemberType", member.MemberType()},
        {"LastName", member.LastName()},
        {"FirstName", member.FirstName()},
        {"MiddleName", member.MiddleName()},
        {"CompleteName", member.CompleteName()},
        {"BirthDate", date(member.BirthDate())},
        {"HouseStreet", member.HouseStreet()},
        {"Barangay", member.Barangay()},
        {"Municipality", member.Municipality()},
        {"Province", member.Province()},
        {"ZipCode", member.ZipCode()},
        {"EmployerNumber", member.EmployerNumber()},
    };
}

Json employerDocument(const halvoran::Employer& employer) {
    return Json{{"EmployerNumber", employer.EmployerNumber()},
                {"EmployerName", employer.EmployerName()},
                {"Address", employer.Address()}};
}

Json usersDocument(const halvoran::User& user) {
    return Json{{"ClaimUser", recordedUser(*user.ClaimUser())},
                {"PostUser", recordedUser(*user.PostUser())},
                {"TransUser", recordedUser(*user.TransUser())}};
}

Json diagnosesDocument(halvoran::Diagnosis& diagnosis) {
    // Starting from an explicit array makes a claim without final diagnoses give [] and not null.
    Json finals = Json::array();
    for (const auto& diag : *diagnosis.FinalDiagnosis())
        finals.push_back(
            {{"Key", diag->Key()}, {"DiagText", diag->DiagText()}, {"ICDCode", diag->ICDCode()}});
    return Json{{"AdmissionDiagnosis", diagnosis.AdmissionDiagnosis()}, {"FinalDiagnosis", finals}};
}

Json doctorsDocument(halvoran::Doctors& doctors) {
    Json physicians = Json::array(), surgeons = Json::array(), anesthesiologists = Json::array();
    // The physician's accessor is spelled DatePeformed, unlike the two below; doctorLine writes
    // the date under DatePerformed for all three.
    for (const auto& doc : *doctors.Physician())
        physicians.push_back(doctorLine(*doc, doc->DatePeformed()));
    for (const auto& doc : *doctors.Surgeon())
        surgeons.push_back(doctorLine(*doc, doc->DatePerformed()));
    for (const auto& doc : *doctors.Anesthesiologist())
        anesthesiologists.push_back(doctorLine(*doc, doc->DatePerformed()));
    return Json{
        {"Physician", physicians}, {"Surgeon", surgeons}, {"Anesthesiologist", anesthesiologists}};
}

Json chargesDocument(const halvoran::Charges& charges) {
    const auto& claim = *charges.Claim();
    const auto& actual = *charges.Actual();
    // The claim's charges have an OutsideCharges category that the actual charges below lack,
    // while RUV and RVS appear only there. Code that compares the two halves cannot expect the
    // same keys in both.
    Json claimDocument{
        {"RoomAndBoard", split(claim.ActualRoomAndBoard(), claim.HalvoranRoomAndBoard(),
                               claim.PatientRoomAndBoard())},
        {"Drugs", split(claim.ActualDrugs(), claim.HalvoranDrugs(), claim.PatientDrugs())},
        {"Others", split(claim.ActualOthers(), claim.HalvoranOthers(), claim.PatientOthers())},
        {"OR", split(claim.ActualOR(), claim.HalvoranOR(), claim.PatientOR())},
        {"OutsideCharges", split(claim.ActualOutsideCharges(), claim.HalvoranOutsideCharges(),
                                 claim.PatientOutsideCharges())},
        {"Total", totals(claim.TotalActual(), claim.TotalHalvoran(), claim.TotalPatient())},
    };
    Json actualDocument{
        {"RUV", actual.RUV()},
        {"RVS", actual.RVS()},
        {"RoomAndBoard", split(actual.ActualRoomAndBoard(), actual.HalvoranRoomAndBoard(),
                               actual.PatientRoomAndBoard())},
        {"Drugs", split(actual.ActualDrugs(), actual.HalvoranDrugs(), actual.PatientDrugs())},
        {"Others", split(actual.ActualOthers(), actual.HalvoranOthers(), actual.PatientOthers())},
        {"OR", split(actual.ActualOR(), actual.HalvoranOR(), actual.PatientOR())},
        {"Total", totals(actual.TotalActual(), actual.TotalHalvoran(), actual.TotalPatient())},
    };
    return Json{{"Claim", claimDocument}, {"Actual", actualDocument}};
}

Json paymentsDocument(halvoran::Payments& payments) {
    Json items = Json::array();
    for (const auto& payment : *payments.ItemPayment())
        items.push_back({{"Key", payment->Key()},
                         {"ORNumber", payment->ORNumber()},
                         {"DateofPayment", date(payment->DateofPayment())},
                         {"Amount", money(payment->Amount())}});
    // The total is the one the Payments object reports; it is not added up from the items listed
    // above.
    return Json{{"ItemPayment", items}, {"TotalPayments", money(payments.TotalPayments())}};
}

ComputedAmounts computedAmounts(const halvoran::Computations& c) {
    // The order of these initialisers must follow the order of the fields in ComputedAmounts, as
    // they are matched by position. Total starts with empty amounts and is filled by the loop.
    ComputedAmounts amounts{
        amountsOf("RoomAndBoard", c.RoomAndBoardTotal(), c.ComputedRoomAndBoard()),
        amountsOf("Drugs", c.DrugsTotal(), c.ComputedDrugs()),
        amountsOf("Others", c.OthersTotal(), c.ComputedOthers()),
        amountsOf("OR", c.ORTotal(), c.ComputedOR()),
        {"Total", {}, {}, {}},
    };
    // The pointers refer to the four categories inside amounts itself, and total is left out so
    // that it is not added to itself. With charges of 800 and 300 and benefits of 500 and 300, the
    // others being zero, the total becomes 1100 actual, 800 benefit and 300 patient, so actual
    // less benefit still equals the patient's share.
    for (const auto* part :
         {&amounts.roomAndBoard, &amounts.drugs, &amounts.others, &amounts.operatingRoom}) {
        amounts.total.actual += part->actual;
        amounts.total.benefit += part->benefit;
        amounts.total.patient += part->patient;
    }
    return amounts;
}

ComputedAmounts runComputation(halvoran::Computations& computations, const std::string& admission,
                               const std::string& user, int16_t intInOrOut) {
    // The order matters: the compute table is opened for this admission and user, then the
    // computation runs with the same two values, and only then are the results read from the same
    // object. An exception from either call leaves no amounts to return.
    computations.OpenComputeTable(admission, user);
    computations.Compute(admission, user, intInOrOut);
    return computedAmounts(computations);
}

Json computedDocument(const ComputedAmounts& amounts) {
    // Total goes last so that it closes the table. The inner braces hold objects, not name and
    // value pairs, so the JSON library makes an array of them.
    return Json{{"categories",
                 {category(amounts.roomAndBoard), category(amounts.drugs), category(amounts.others),
                  category(amounts.operatingRoom), category(amounts.total)}}};
}

}  // namespace cli
