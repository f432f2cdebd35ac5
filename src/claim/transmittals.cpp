// Transmittals and the claimed mark: each a single procedure call built from its arguments.
#include <halvoran/claim/cls_halvoran.hpp>

#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"

namespace halvoran {
namespace {

using modHalvoran::ListSlot;

// Strips spaces from both ends and keeps those inside; tabs and line ends stay. For "  IP " the
// first kept position is 2 and the last is 3, so 3 - 2 + 1 = 2 characters remain: "IP".
std::string trimmedBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    // All-blank or empty text has to leave here, since the length below is computed from a real
    // first position.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

// A write without arguments: nothing in this call limits it to one user or one date.
void clsHalvoran::DropTransmittal() {
    frame::relabelling("clsHalvoran.DropTransmittal", [&] {
        modHalvoran::executeWrite(frame::CallText("Halvo_DropTransmittal"));
    });
}

// The report date is passed as the text received, without parsing or reformatting, so the caller
// decides its form.
void clsHalvoran::CreateTableTransmittal(const std::string& strUserID,
                                         const std::string& strReportDate) {
    frame::relabelling("clsHalvoran.CreateTableTransmittal", [&] {
        modHalvoran::executeWrite(
            frame::CallText("Halvo_CreateTableTransmittal").arg(strUserID).arg(strReportDate));
    });
}

// Argument order matters: record id, then user, then date. All three are texts, so the compiler
// would not notice a swap.
void clsHalvoran::InsertTransmittal(const std::string& strId, const std::string& strUserID,
                                    const std::string& strTransDate) {
    frame::relabelling("clsHalvoran.InsertTransmittal", [&] {
        modHalvoran::executeWrite(
            frame::CallText("Halvo_InsertTransmittal").arg(strId).arg(strUserID).arg(strTransDate));
    });
}

// Lists the transmittals between two dates for one type, through the Transmittals slot.
std::shared_ptr<db::ResultSet> clsHalvoran::ListTransmittal(const Date& datBegin,
                                                            const Date& datEnd,
                                                            const std::string& strType) {
    // Leaves the slot closed and empty. It is not run in this method's own body but handed to
    // relabelling as a second function beside the main one.
    const auto emptySlot = [] {
        auto list = modHalvoran::sharedList(ListSlot::Transmittals);
        // The slot may hold a list that is not open, so Close is called only on an open one, and
        // before the slot is emptied.
        if (list->isOpen()) list->Close();
        modHalvoran::emptyList(ListSlot::Transmittals);
    };
    return frame::relabelling(
        "clsHalvoran.ListTransmittal",
        [&] {
            // Both dates go in as their short text, and the type is trimmed so that padding around
            // it does not reach the procedure.
            return modHalvoran::reopenList(ListSlot::Transmittals,
                                           frame::CallText("Halvo_TransmittalList")
                                               .arg(datBegin.shortText())
                                               .arg(datEnd.shortText())
                                               .arg(trimmedBlanks(strType)));
        },
        emptySlot);
}

// Gives no result to the caller, so the return says nothing about how many records were marked.
void clsHalvoran::UpdateClaimedPatient(const std::string& strIdNum, const std::string& strUserID) {
    frame::relabelling("clsHalvoran.UpdateClaimedPatient", [&] {
        modHalvoran::executeWrite(
            frame::CallText("Halvo_UpdateClaimedPatient").arg(strIdNum).arg(strUserID));
    });
}

}  // namespace halvoran
