/*
 * Writes one set of computed charges with a single procedure call, taking every value from the
 * parameters and none from the record's own fields. Amounts are checked while the call is being
 * built, so a refused one means nothing is sent.
 */
#include <cmath>

#include <halvoran/charges/actual.hpp>
#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>
#include <halvoran/platform/variant.hpp>

#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"

namespace halvoran {
namespace {

// An amount the record could never read back as currency is refused, not stored.
std::string amountText(double amount) {
    // Called only for its range check; the text comes from the double itself, so 0.1 + 0.2 is
    // written as 0.3.
    Currency::fromDouble(amount);
    return text::generalDecimal(amount);
}

std::string ruvText(double ruv) {
    if (!std::isfinite(ruv))
        throw Error(errc::Overflow, "Actual",
                    "Overflow: the RUV " + text::generalDecimal(ruv) + " is not a number");
    return text::generalDecimal(ruv);
}

}  // namespace

bool Actual::SaveActualCharges(const std::string& strIdNum, const std::string& strHospNum,
                               double dblActualRoomBoard, double dblActualDrug,
                               double dblActualOthers, double dblActualOR, double dblHalRoomBoard,
                               double dblHalDrug, double dblHalOthers, double dblHalOR,
                               double dblPatRoomBoard, double dblPatDrug, double dblPatOthers,
                               double dblPatOR, const std::string& strUserID, int16_t intOption,
                               int16_t intInOrOut, double paramRUV, const std::string& paramRVS,
                               bool blnNew) const {
    return frame::relabelling("Actual.SaveActualCharges", [&] {
        frame::CallText call(blnNew ? "Halvo_SaveActualComputation_New"
                                    : "Halvo_SaveActualComputation");
        call.arg(strIdNum).arg(strHospNum);
        // Each split runs room and board, drug, others, OR, unlike the record's Layout. All twelve
        // are doubles, so a swapped pair would still compile.
        for (double amount : {dblActualRoomBoard, dblActualDrug, dblActualOthers, dblActualOR,
                              dblHalRoomBoard, dblHalDrug, dblHalOthers, dblHalOR, dblPatRoomBoard,
                              dblPatDrug, dblPatOthers, dblPatOR})
            call.arg(amountText(amount));
        call.arg(strUserID).arg(text::integer(intOption));
        // Only the new procedure takes these three values; otherwise they are ignored, and a RUV
        // that is not finite is not refused.
        if (blnNew) call.arg(text::integer(intInOrOut)).bare(ruvText(paramRUV)).arg(paramRVS);
        modHalvoran::executeWrite(call);
        return false;
    });
}

}  // namespace halvoran
