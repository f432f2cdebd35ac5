/*
 * Runs the charge computation procedures for one admission and user and keeps eight figures from
 * them. Compute first runs a procedure on the server, then reads the figures back one category
 * code at a time, four through GetTempActualAmount and four through GetTempAmount. The accessors
 * for the figures return what is stored and do not query the database. OpenComputeTable is a
 * separate step that records its success in a flag, which Compute does not look at.
 */
#include <halvoran/charges/computations.hpp>

#include "charges/local_result_set.hpp"
#include "charges/procedure_command.hpp"
#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"

namespace halvoran {
namespace {

using frame::trappedGet;

constexpr const char* Cls = "Computations";

// A reader's call: the category code, the admission and the user, quoted. Its result set
// differs from the usual read: cursor type unspecified, pessimistic lock, text command.
double readTotal(const char* procedure, const std::string& code, const std::string& idNum,
                 const std::string& userId) {
    return frame::relabelling("Computations.GetTempAmount", [&] {
        double result = 0;
        charges::LocalResultSet rs;
        rs->setCursorLocation(db::CursorLocation::Client);
        rs->Open(frame::CallText(procedure).arg(code).arg(idNum).arg(userId),
                 modHalvoran::sharedConnection(), db::CursorType::Unspecified,
                 db::LockType::Pessimistic, db::OptionsTextCommand);
        // Without a row the total stays 0 and no error is raised. With several rows only one Total
        // is read; nothing is added up.
        if (rs->RecordCount() > 0) result = rs->field("Total").toDouble();
        return result;
    });
}

}  // namespace

void Computations::OpenComputeTable(const std::string& strIdNum, const std::string& strUserID) {
    frame::renumbering(frame::method(Cls, "OpenComputeTable"), [&] {
        // Cleared before the procedure runs and set again only after it, so a failed run leaves
        // the flag false even if an earlier one had succeeded.
        openComputations_ = false;
        charges::runProcedureCommand("Halvo_CreateTempTable",
                                     {{"@strIdNum", strIdNum}, {"@strUserID", strUserID}});
        openComputations_ = true;
    });
}

bool Computations::Compute(const std::string& strIdNum, const std::string& strUserID,
                           int16_t intInOrOut) {
    return frame::renumbering(frame::method(Cls, "Compute"), [&] {
        // Only 1 selects the first procedure; any other value, 0 and negative numbers included,
        // selects the OP one.
        const char* procedure =
            intInOrOut == 1 ? "Halvo_AutoComputeCharges" : "Halvo_AutoComputeChargesOP";
        charges::runProcedureCommand(procedure, {{"@IdNum", strIdNum}, {"@strUserID", strUserID}});
        // Reads must follow the procedure run above. Codes are 1 for room and board, 2 for drugs,
        // 3 for others and 4 for OR, which is not the column order of the charge records. Each
        // figure is stored as soon as it is read, so a failure at code 3 leaves two new totals
        // beside six older figures.
        roomAndBoardTotal_ = GetTempActualAmount("1", strIdNum, strUserID);
        drugsTotal_ = GetTempActualAmount("2", strIdNum, strUserID);
        othersTotal_ = GetTempActualAmount("3", strIdNum, strUserID);
        orTotal_ = GetTempActualAmount("4", strIdNum, strUserID);
        computedRoomAndBoard_ = GetTempAmount("1", strIdNum, strUserID);
        computedDrugs_ = GetTempAmount("2", strIdNum, strUserID);
        computedOthers_ = GetTempAmount("3", strIdNum, strUserID);
        computedOR_ = GetTempAmount("4", strIdNum, strUserID);
        return true;
    });
}

// Queries on every call and stores nothing itself; Compute does the storing.
double Computations::GetTempAmount(const std::string& strCode, const std::string& strIdNum,
                                   const std::string& strUserID) const {
    return readTotal("Halvo_GetTempAmounts", strCode, strIdNum, strUserID);
}

double Computations::GetTempActualAmount(const std::string& strCode, const std::string& strIdNum,
                                         const std::string& strUserID) const {
    return readTotal("Halvo_GetTempActualAmounts", strCode, strIdNum, strUserID);
}

bool Computations::OpenComputations() const {
    return trappedGet(Cls, "OpenComputations", openComputations_);
}
double Computations::ComputedOR() const {
    return trappedGet(Cls, "ComputedOR", computedOR_);
}
double Computations::ComputedOthers() const {
    return trappedGet(Cls, "ComputedOthers", computedOthers_);
}
double Computations::ComputedRoomAndBoard() const {
    return trappedGet(Cls, "ComputedRoomAndBoard", computedRoomAndBoard_);
}
double Computations::ComputedDrugs() const {
    return trappedGet(Cls, "ComputedDrugs", computedDrugs_);
}
double Computations::DrugsTotal() const {
    return trappedGet(Cls, "DrugsTotal", drugsTotal_);
}
double Computations::OthersTotal() const {
    return trappedGet(Cls, "OthersTotal", othersTotal_);
}
double Computations::RoomAndBoardTotal() const {
    return trappedGet(Cls, "RoomAndBoardTotal", roomAndBoardTotal_);
}
double Computations::ORTotal() const {
    return trappedGet(Cls, "ORTotal", orTotal_);
}

}  // namespace halvoran
