/*
 * Fills an Actual record from the row that Halvo_ChargesInfo returns for an id, and gives access
 * to its amounts, one for each pair of split and category. Search works through Layout, which ties
 * columns to properties: the shared templates store amounts with the setters and add them up with
 * the getters. Totals are set during Search; the amount setters here do not recompute them.
 */
#include <halvoran/charges/actual.hpp>

#include "charges/local_result_set.hpp"
#include "charges/record_layout.hpp"
#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"

namespace halvoran {
namespace {

using frame::trappedGet;
using frame::trappedLet;

constexpr const char* Cls = "Actual";
// Splits and categories as the record stores them: categories in column order.
enum Split : size_t { Act, Hal, Pat };
// There is no Outside category here, so RoomBoard is 3, while for Claim it is 4. Layout does not
// use these numbers; it pairs columns with properties by position.
enum Category : size_t { Drug, OR, Others, RoomBoard };

// Each suffix is joined to the split prefixes, so Drug gives the columns ActualDrug, HalDrug and
// PatDrug. Suffixes and property pairs match by position alone: moving one without the other still
// compiles but stores an amount under the wrong property.
constexpr charges::RecordLayout<Actual, 4> Layout = {
    {"Drug", "OR", "Others", "RoomBoard"},
    {{{{{&Actual::ActualDrugs, &Actual::setActualDrugs},
        {&Actual::ActualOR, &Actual::setActualOR},
        {&Actual::ActualOthers, &Actual::setActualOthers},
        {&Actual::ActualRoomAndBoard, &Actual::setActualRoomAndBoard}}},
      {{{&Actual::HalvoranDrugs, &Actual::setHalvoranDrugs},
        {&Actual::HalvoranOR, &Actual::setHalvoranOR},
        {&Actual::HalvoranOthers, &Actual::setHalvoranOthers},
        {&Actual::HalvoranRoomAndBoard, &Actual::setHalvoranRoomAndBoard}}},
      {{{&Actual::PatientDrugs, &Actual::setPatientDrugs},
        {&Actual::PatientOR, &Actual::setPatientOR},
        {&Actual::PatientOthers, &Actual::setPatientOthers},
        {&Actual::PatientRoomAndBoard, &Actual::setPatientRoomAndBoard}}}}},
    {&Actual::setTotalActual, &Actual::setTotalHalvoran, &Actual::setTotalPatient},
};

}  // namespace

bool Actual::Search(const std::string& strId) {
    return frame::renumbering(frame::method(Cls, "Search"), [&] {
        // The second argument is "1" here and "2" in Claim::Search; the two calls are otherwise
        // built alike.
        charges::LocalResultSet rs(
            modHalvoran::openRead(frame::CallText("Halvo_ChargesInfo").arg(strId).arg("1")));
        // With no row, the amounts, totals, RUV and RVS are all reset, so nothing from an earlier
        // search stays behind a false result.
        if (rs->RecordCount() < 1) {
            charges::zeroSplits(*this, Layout);
            setRUV(0);
            setRVS("");
            return false;
        }
        // Runs before RUV and RVS are set, so if a column fails here those two keep their former
        // values. Actual amounts of 100, 50, 25 and 200 give a total of 375.
        charges::readSplits(*this, Layout, *rs);
        setRUV(rs->field("RUV").toDouble());
        setRVS(rs->field("RVS").toText());
        return true;
    });
}

// clang-format off
Currency Actual::HalvoranDrugs() const { return trappedGet(Cls, "HalvoranDrugs", at(Hal, Drug)); }
// Must name the same pair as its getter, because readSplits stores through the setter and sums
// through the getter.
void Actual::setHalvoranDrugs(Currency v) { trappedLet(Cls, "HalvoranDrugs", at(Hal, Drug), v); }
Currency Actual::PatientOR() const { return trappedGet(Cls, "PatientOR", at(Pat, OR)); }
void Actual::setPatientOR(Currency v) { trappedLet(Cls, "PatientOR", at(Pat, OR), v); }
Currency Actual::PatientOthers() const { return trappedGet(Cls, "PatientOthers", at(Pat, Others)); }
void Actual::setPatientOthers(Currency v) { trappedLet(Cls, "PatientOthers", at(Pat, Others), v); }
Currency Actual::PatientDrugs() const { return trappedGet(Cls, "PatientDrugs", at(Pat, Drug)); }
void Actual::setPatientDrugs(Currency v) { trappedLet(Cls, "PatientDrugs", at(Pat, Drug), v); }
Currency Actual::PatientRoomAndBoard() const { return trappedGet(Cls, "PatientRoomAndBoard", at(Pat, RoomBoard)); }
void Actual::setPatientRoomAndBoard(Currency v) { trappedLet(Cls, "PatientRoomAndBoard", at(Pat, RoomBoard), v); }
Currency Actual::HalvoranOR() const { return trappedGet(Cls, "HalvoranOR", at(Hal, OR)); }
void Actual::setHalvoranOR(Currency v) { trappedLet(Cls, "HalvoranOR", at(Hal, OR), v); }
Currency Actual::HalvoranOthers() const { return trappedGet(Cls, "HalvoranOthers", at(Hal, Others)); }
void Actual::setHalvoranOthers(Currency v) { trappedLet(Cls, "HalvoranOthers", at(Hal, Others), v); }
Currency Actual::HalvoranRoomAndBoard() const { return trappedGet(Cls, "HalvoranRoomAndBoard", at(Hal, RoomBoard)); }
void Actual::setHalvoranRoomAndBoard(Currency v) { trappedLet(Cls, "HalvoranRoomAndBoard", at(Hal, RoomBoard), v); }
Currency Actual::ActualOR() const { return trappedGet(Cls, "ActualOR", at(Act, OR)); }
void Actual::setActualOR(Currency v) { trappedLet(Cls, "ActualOR", at(Act, OR), v); }
Currency Actual::ActualOthers() const { return trappedGet(Cls, "ActualOthers", at(Act, Others)); }
void Actual::setActualOthers(Currency v) { trappedLet(Cls, "ActualOthers", at(Act, Others), v); }
Currency Actual::ActualDrugs() const { return trappedGet(Cls, "ActualDrugs", at(Act, Drug)); }
void Actual::setActualDrugs(Currency v) { trappedLet(Cls, "ActualDrugs", at(Act, Drug), v); }
Currency Actual::ActualRoomAndBoard() const { return trappedGet(Cls, "ActualRoomAndBoard", at(Act, RoomBoard)); }
void Actual::setActualRoomAndBoard(Currency v) { trappedLet(Cls, "ActualRoomAndBoard", at(Act, RoomBoard), v); }
// clang-format on

}  // namespace halvoran
