// Posting a claim: the values of the record and its children, read through their public
// properties in the order of the posted-claim call, then sent in one call. Both forms share
// one table; the second form adds the final diagnoses' ICD codes after their texts.
#include <functional>
#include <vector>

#include <halvoran/claim/cls_halvoran.hpp>

#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"
#include "frame/require.hpp"

namespace halvoran {
namespace {

using frame::require;

// How a value is written into the call.
enum class Form {
    Text,        // quoted, apostrophes doubled
    Backticked,  // apostrophes replaced by backticks
    ShortDate,   // m/d/yyyy, with the time of day when not midnight
    FixedDate,   // mm/dd/yyyy
    Money,       // currency decimal text
    Number,      // general decimal form
    Flag,        // 1 or 0
};

// One argument of the call: how to read it and how to write it. The reader receives the record as
// a parameter, so the table holds no claim's data and serves every record.
struct PostedValue {
    Form form;
    bool secondFormOnly;
    std::function<Variant(const clsHalvoran&)> read;
};

Member& member(const clsHalvoran& r) {
    return require(r.Member(), "Member");
}
Employer& employer(const clsHalvoran& r) {
    return require(member(r).Employer(), "Employer");
}
// Charges::Claim returns a temporary pointer; the reference stays good because the Charges object
// goes on holding the claim. It must not be kept across a setClaim, which may destroy the object.
Claim& claim(const clsHalvoran& r) {
    return require(require(r.Charges(), "Charges").Claim(), "Claim");
}
Doctors& doctors(const clsHalvoran& r) {
    return require(r.Doctors(), "Doctors");
}
// Callers ask for positions 1 to 5. The position goes in as an int32_t Variant, so Item receives a
// number and not text.
std::shared_ptr<Diag> finalDiagnosis(const clsHalvoran& r, int32_t position) {
    return require(require(r.Diagnosis(), "Diagnosis").FinalDiagnosis(), "FinalDiagnosis")
        .Item(Variant(position));
}

// The ten doctor lines: physician 1, surgeon 1, anesthesiologist 1, physician 2, surgeon 2,
// anesthesiologist 2, then surgeon and anesthesiologist 3 and 4.
enum class Group { Physician, Surgeon, Anesthesiologist };
// Each line yields six values, so the ten lines fill the last 60 places of the call, in this
// order. Physicians have two lines, the other groups four each.
constexpr std::pair<Group, int32_t> DoctorLines[] = {
    {Group::Physician, 1},        {Group::Surgeon, 1},          {Group::Anesthesiologist, 1},
    {Group::Physician, 2},        {Group::Surgeon, 2},          {Group::Anesthesiologist, 2},
    {Group::Surgeon, 3},          {Group::Anesthesiologist, 3}, {Group::Surgeon, 4},
    {Group::Anesthesiologist, 4},
};

// Code, service, date and the three shares of one doctor line, read from its item.
template <class Collection, class ReadDate>
void addDoctorLine(std::vector<PostedValue>& table, Collection collection, int32_t position,
                   Form fee, ReadDate readDate) {
    // Captures by value, because copies of this lambda live on in the static table after the
    // function has returned. The item is looked up again on each read, so changes made between two
    // posts are picked up.
    const auto item = [collection, position](const clsHalvoran& r) {
        return require((doctors(r).*collection)(), "Doctors collection").Item(Variant(position));
    };
    table.push_back({Form::Text, false, [item](auto& r) { return Variant(item(r)->DocCode()); }});
    table.push_back({Form::Backticked, false,
                     [item](auto& r) { return Variant(item(r)->ServicePerformed()); }});
    // The date getter is passed in because Doc spells it DatePeformed, while the surgeon and
    // anesthesiologist types have DatePerformed.
    table.push_back({Form::ShortDate, false,
                     [item, readDate](auto& r) { return Variant(readDate(*item(r))); }});
    table.push_back({fee, false, [item](auto& r) { return Variant(item(r)->ActualPF()); }});
    table.push_back({fee, false, [item](auto& r) { return Variant(item(r)->HalvoranPF()); }});
    table.push_back({fee, false, [item](auto& r) { return Variant(item(r)->PatientPF()); }});
}

// An entry's place in the table decides its argument's place in the call. The opening list has 30
// entries, followed by 5 diagnosis texts, 5 ICD codes, 15 claim amounts and 60 doctor values: 115
// in all, of which the first form sends 110.
std::vector<PostedValue> buildTable() {
    using R = const clsHalvoran&;
    std::vector<PostedValue> t = {
        {Form::Text, false, [](R r) { return Variant(r.HospNum()); }},
        {Form::Text, false, [](R r) { return Variant(r.IdNum()); }},
        {Form::Backticked, false, [](R r) { return Variant(r.LastName()); }},
        {Form::Backticked, false, [](R r) { return Variant(r.FirstName()); }},
        {Form::Backticked, false, [](R r) { return Variant(r.MiddleName()); }},
        {Form::Text, false, [](R r) { return Variant(member(r).MemberNumber()); }},
        {Form::ShortDate, false, [](R r) { return Variant(r.AdmissionDate()); }},
        {Form::Text, false, [](R r) { return Variant(r.DischargedDate()); }},
        {Form::Text, false, [](R r) { return Variant(r.Relationship()); }},
        {Form::Text, false, [](R r) { return Variant(r.Condition()); }},
        {Form::Text, false, [](R r) { return Variant(r.CaseType()); }},
        {Form::Flag, false, [](R r) { return Variant(r.PTB()); }},
        {Form::Text, false, [](R r) { return Variant(r.Sex()); }},
        {Form::Text, false, [](R r) { return Variant(r.Age()); }},
        {Form::Text, false,
         [](R r) {
             return Variant(require(require(r.User(), "User").PostUser(), "PostUser").UserId());
         }},
        {Form::Backticked, false, [](R r) { return Variant(r.HouseStreet()); }},
        {Form::Text, false, [](R r) { return Variant(r.Barangay()); }},
        {Form::Backticked, false, [](R r) { return Variant(r.ZipCode()); }},
        {Form::Backticked, false,
         [](R r) { return Variant(require(r.Diagnosis(), "Diagnosis").AdmissionDiagnosis()); }},
        {Form::Text, false, [](R r) { return Variant(member(r).MemberType()); }},
        {Form::Backticked, false, [](R r) { return Variant(member(r).LastName()); }},
        {Form::Backticked, false, [](R r) { return Variant(member(r).FirstName()); }},
        {Form::Backticked, false, [](R r) { return Variant(member(r).MiddleName()); }},
        {Form::Backticked, false, [](R r) { return Variant(member(r).HouseStreet()); }},
        {Form::Backticked, false, [](R r) { return Variant(member(r).Barangay()); }},
        {Form::Text, false, [](R r) { return Variant(member(r).ZipCode()); }},
        {Form::Text, false, [](R r) { return Variant(employer(r).EmployerNumber()); }},
        {Form::FixedDate, false, [](R r) { return Variant(member(r).BirthDate()); }},
        {Form::Backticked, false, [](R r) { return Variant(employer(r).EmployerName()); }},
        {Form::Backticked, false, [](R r) { return Variant(employer(r).Address()); }},
    };
    for (int32_t n = 1; n <= 5; ++n)
        t.push_back({Form::Backticked, false,
                     [n](R r) { return Variant(finalDiagnosis(r, n)->DiagText()); }});
    // These stand between the diagnosis texts and the amounts, so in the second form every later
    // argument moves five places on.
    for (int32_t n = 1; n <= 5; ++n)
        t.push_back(
            {Form::Text, true, [n](R r) { return Variant(finalDiagnosis(r, n)->ICDCode()); }});

    // Runs insurer, patient, actual, with room and board first in each group, which is not the
    // order of the Claim record's Layout. The getters share one type, so a swapped pair would
    // compile and post amounts in the wrong places.
    const std::vector<Currency (Claim::*)() const> amounts = {
        &Claim::HalvoranRoomAndBoard,
        &Claim::HalvoranDrugs,
        &Claim::HalvoranOthers,
        &Claim::HalvoranOR,
        &Claim::HalvoranOutsideCharges,
        &Claim::PatientRoomAndBoard,
        &Claim::PatientDrugs,
        &Claim::PatientOthers,
        &Claim::PatientOR,
        &Claim::PatientOutsideCharges,
        &Claim::ActualRoomAndBoard,
        &Claim::ActualDrugs,
        &Claim::ActualOthers,
        &Claim::ActualOR,
        &Claim::ActualOutsideCharges,
    };
    for (auto amount : amounts)
        t.push_back({Form::Money, false, [amount](R r) { return Variant((claim(r).*amount)()); }});

    for (const auto& [group, position] : DoctorLines) {
        switch (group) {
            case Group::Physician:
                addDoctorLine(t, &Doctors::Physician, position, Form::Money,
                              [](const Doc& d) { return d.DatePeformed(); });
                break;
            case Group::Surgeon:
                // Surgeon and anesthesiologist fees are written as Number, through double;
                // physician fees as Money, through currency.
                addDoctorLine(t, &Doctors::Surgeon, position, Form::Number,
                              [](const DocSurgeon& d) { return d.DatePerformed(); });
                break;
            case Group::Anesthesiologist:
                addDoctorLine(t, &Doctors::Anesthesiologist, position, Form::Number,
                              [](const DocAnesthesiologist& d) { return d.DatePerformed(); });
                break;
        }
    }
    return t;
}

// Built on the first post and then shared by all records. The language runs the initialisation of
// a local static once, even when several threads arrive together.
const std::vector<PostedValue>& postedValues() {
    static const std::vector<PostedValue> table = buildTable();
    return table;
}

// Zero-based place of PTB in buildTable: HospNum is 0 and CaseType 10, so PTB is 11. An entry
// added or removed ahead of it must change this number too, or post would read a different value
// first.
constexpr size_t PtbIndex = 11;

// Fails if the Variant does not convert to the form. Since post calls it while building the call,
// such a failure still comes before anything is sent.
std::string textOf(Form form, const Variant& v) {
    switch (form) {
        case Form::Text:
            return v.toText();
        case Form::Backticked:
            return frame::backticked(v.toText());
        case Form::ShortDate:
            return v.toDate().shortText();
        case Form::FixedDate:
            return v.toDate().fixedText();
        case Form::Money:
            return v.toCurrency().toText();
        case Form::Number:
            return text::generalDecimal(v.toDouble());
        case Form::Flag:
            return v.toBool() ? "1" : "0";
    }
    return {};
}

}  // namespace

void clsHalvoran::post(bool secondForm) {
    const auto& table = postedValues();
    // Every value is read before anything is sent: PTB first, then the others in order.
    std::vector<Variant> values(table.size());
    values[PtbIndex] = table[PtbIndex].read(*this);
    // In the first form the ICD places, 35 to 39, stay Empty rather than being closed up, so
    // values[i] still belongs to table[i]. The loop that builds the call skips the same places.
    for (size_t i = 0; i < table.size(); ++i)
        if (i != PtbIndex && (secondForm || !table[i].secondFormOnly))
            values[i] = table[i].read(*this);

    frame::CallText call(secondForm ? "Halvo_SavePostedDataNew" : "Halvo_SavePostedData");
    for (size_t i = 0; i < table.size(); ++i)
        if (secondForm || !table[i].secondFormOnly) call.arg(textOf(table[i].form, values[i]));

    // Opened only to run the call; nothing is read from it before it is closed.
    db::ResultSet rs;
    rs.setCursorLocation(db::CursorLocation::Client);
    rs.Open(call, modHalvoran::sharedConnection(), db::CursorType::Dynamic,
            db::LockType::Optimistic);
    rs.Close();
}

void clsHalvoran::SaveData() {
    frame::relabelling("Halvoran..Halvoran.SaveData", [&] { post(false); });
}

// Sends all 115 values, where SaveData leaves out the five ICD codes.
void clsHalvoran::SaveDataNew() {
    frame::relabelling("Halvoran..Halvoran.SaveData", [&] { post(true); });
}

}  // namespace halvoran
