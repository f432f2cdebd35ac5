/*
 * Builds one anesthesiologist's line from the values given and appends it under sKey, returning
 * the appended item.
 */
#include <halvoran/clinical/anesthesiologist.hpp>

#include "clinical/doctor_line.hpp"

namespace halvoran {

std::shared_ptr<DocAnesthesiologist> Anesthesiologist::Add(
    int16_t Key, const std::string& DocCode, const std::string& DocName,
    const std::string& ServicePerformed, Date DatePerformed, double ActualPF, double HalvoranPF,
    double PatientPF, const std::string& TinNumber, const std::string& HalvoNumber,
    const std::string& sKey) {
    // The constructor takes a Passkey, which this method supplies.
    auto item = std::make_shared<DocAnesthesiologist>(DocAnesthesiologist::Passkey());
    // The line is filled before it is appended, so the collection never holds a half-filled one.
    clinical::fillDoctorLine(*item, Key, DocCode, DocName, ServicePerformed, DatePerformed,
                             ActualPF, HalvoranPF, PatientPF, TinNumber, HalvoNumber);
    return append(std::move(item), sKey);
}

}  // namespace halvoran
