/*
 * Fills a Claim record from the Halvo_ChargesInfo row for an id and exposes its fifteen amounts:
 * three splits of five categories, outside charges among them. Search either clears the amounts
 * and totals or hands the row to readSplits, which goes through the same public properties that
 * callers use. Layout drives both paths, so a new category needs an enumerator, a column suffix
 * and a property pair in each split.
 */
#include <halvoran/charges/claim.hpp>

#include "charges/local_result_set.hpp"
#include "charges/record_layout.hpp"
#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"

namespace halvoran {
namespace {

using frame::trappedGet;
using frame::trappedLet;

constexpr const char* Cls = "Claim";
// Splits and categories as the record stores them: categories in column order.
enum Split : size_t { Act, Hal, Pat };
// Outside stands between Others and RoomBoard, which makes RoomBoard 4 here and 3 in the Actual
// record, so the numbers of the two enums are not interchangeable.
enum Category : size_t { Drug, OR, Others, Outside, RoomBoard };

// Rows run actual, insurer, patient, to agree with SplitColumnPrefixes: the entry for outside
// charges in the second row is read from HalOutside, the one in the third from PatOutside. The
// setters for the totals follow the same split order. The members share their types, so the
// compiler cannot notice entries that have been swapped.
constexpr charges::RecordLayout<Claim, 5> Layout = {
    {"Drug", "OR", "Others", "Outside", "RoomBoard"},
    {{{{{&Claim::ActualDrugs, &Claim::setActualDrugs},
        {&Claim::ActualOR, &Claim::setActualOR},
        {&Claim::ActualOthers, &Claim::setActualOthers},
        {&Claim::ActualOutsideCharges, &Claim::setActualOutsideCharges},
        {&Claim::ActualRoomAndBoard, &Claim::setActualRoomAndBoard}}},
      {{{&Claim::HalvoranDrugs, &Claim::setHalvoranDrugs},
        {&Claim::HalvoranOR, &Claim::setHalvoranOR},
        {&Claim::HalvoranOthers, &Claim::setHalvoranOthers},
        {&Claim::HalvoranOutsideCharges, &Claim::setHalvoranOutsideCharges},
        {&Claim::HalvoranRoomAndBoard, &Claim::setHalvoranRoomAndBoard}}},
      {{{&Claim::PatientDrugs, &Claim::setPatientDrugs},
        {&Claim::PatientOR, &Claim::setPatientOR},
        {&Claim::PatientOthers, &Claim::setPatientOthers},
        {&Claim::PatientOutsideCharges, &Claim::setPatientOutsideCharges},
        {&Claim::PatientRoomAndBoard, &Claim::setPatientRoomAndBoard}}}}},
    {&Claim::setTotalActual, &Claim::setTotalHalvoran, &Claim::setTotalPatient},
};

}  // namespace

// Returns true if a row was found and false if not. A failure while reading is neither: it leaves
// by exception, with the splits read so far already stored.
bool Claim::Search(const std::string& strId) {
    return frame::renumbering(frame::method(Cls, "Search"), [&] {
        charges::LocalResultSet rs(
            modHalvoran::openRead(frame::CallText("Halvo_ChargesInfo").arg(strId).arg("2")));
        // Any count below 1, a negative one included, is taken as no row, and the amounts and
        // totals are set to zero rather than left from the last search.
        if (rs->RecordCount() < 1) {
            charges::zeroSplits(*this, Layout);
            return false;
        }
        // Works split by split: the five Actual amounts are stored and totalled before the first
        // Hal column is read. If HalDrug fails, the actual split is new while the insurer and
        // patient splits are still old.
        charges::readSplits(*this, Layout, *rs);
        return true;
    });
}

// clang-format off
Currency Claim::HalvoranDrugs() const { return trappedGet(Cls, "HalvoranDrugs", at(Hal, Drug)); }
void Claim::setHalvoranDrugs(Currency v) { trappedLet(Cls, "HalvoranDrugs", at(Hal, Drug), v); }
Currency Claim::PatientOutsideCharges() const { return trappedGet(Cls, "PatientOutsideCharges", at(Pat, Outside)); }
// The split and category must be those of the getter; otherwise the patient total would be summed
// from an amount other than the one just stored.
void Claim::setPatientOutsideCharges(Currency v) { trappedLet(Cls, "PatientOutsideCharges", at(Pat, Outside), v); }
Currency Claim::PatientOR() const { return trappedGet(Cls, "PatientOR", at(Pat, OR)); }
void Claim::setPatientOR(Currency v) { trappedLet(Cls, "PatientOR", at(Pat, OR), v); }
Currency Claim::PatientOthers() const { return trappedGet(Cls, "PatientOthers", at(Pat, Others)); }
void Claim::setPatientOthers(Currency v) { trappedLet(Cls, "PatientOthers", at(Pat, Others), v); }
Currency Claim::PatientDrugs() const { return trappedGet(Cls, "PatientDrugs", at(Pat, Drug)); }
void Claim::setPatientDrugs(Currency v) { trappedLet(Cls, "PatientDrugs", at(Pat, Drug), v); }
Currency Claim::PatientRoomAndBoard() const { return trappedGet(Cls, "PatientRoomAndBoard", at(Pat, RoomBoard)); }
void Claim::setPatientRoomAndBoard(Currency v) { trappedLet(Cls, "PatientRoomAndBoard", at(Pat, RoomBoard), v); }
Currency Claim::HalvoranOutsideCharges() const { return trappedGet(Cls, "HalvoranOutsideCharges", at(Hal, Outside)); }
void Claim::setHalvoranOutsideCharges(Currency v) { trappedLet(Cls, "HalvoranOutsideCharges", at(Hal, Outside), v); }
Currency Claim::HalvoranOR() const { return trappedGet(Cls, "HalvoranOR", at(Hal, OR)); }
void Claim::setHalvoranOR(Currency v) { trappedLet(Cls, "HalvoranOR", at(Hal, OR), v); }
Currency Claim::HalvoranOthers() const { return trappedGet(Cls, "HalvoranOthers", at(Hal, Others)); }
void Claim::setHalvoranOthers(Currency v) { trappedLet(Cls, "HalvoranOthers", at(Hal, Others), v); }
Currency Claim::HalvoranRoomAndBoard() const { return trappedGet(Cls, "HalvoranRoomAndBoard", at(Hal, RoomBoard)); }
void Claim::setHalvoranRoomAndBoard(Currency v) { trappedLet(Cls, "HalvoranRoomAndBoard", at(Hal, RoomBoard), v); }
Currency Claim::ActualOutsideCharges() const { return trappedGet(Cls, "ActualOutsideCharges", at(Act, Outside)); }
void Claim::setActualOutsideCharges(Currency v) { trappedLet(Cls, "ActualOutsideCharges", at(Act, Outside), v); }
Currency Claim::ActualOR() const { return trappedGet(Cls, "ActualOR", at(Act, OR)); }
void Claim::setActualOR(Currency v) { trappedLet(Cls, "ActualOR", at(Act, OR), v); }
Currency Claim::ActualOthers() const { return trappedGet(Cls, "ActualOthers", at(Act, Others)); }
void Claim::setActualOthers(Currency v) { trappedLet(Cls, "ActualOthers", at(Act, Others), v); }
Currency Claim::ActualDrugs() const { return trappedGet(Cls, "ActualDrugs", at(Act, Drug)); }
void Claim::setActualDrugs(Currency v) { trappedLet(Cls, "ActualDrugs", at(Act, Drug), v); }
Currency Claim::ActualRoomAndBoard() const { return trappedGet(Cls, "ActualRoomAndBoard", at(Act, RoomBoard)); }
void Claim::setActualRoomAndBoard(Currency v) { trappedLet(Cls, "ActualRoomAndBoard", at(Act, RoomBoard), v); }
// clang-format on

}  // namespace halvoran
