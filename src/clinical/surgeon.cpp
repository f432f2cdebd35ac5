/*
 * Turns the values of one row into a DocSurgeon and passes it to append.
 */
#include <halvoran/clinical/surgeon.hpp>

#include <halvoran/platform/variant.hpp>

namespace halvoran {

// DocCode comes before DocName here, the reverse of Physician::Add. Both are strings, so swapped
// arguments would still compile. The three amounts are double, where Physician::Add takes
// Currency.
std::shared_ptr<DocSurgeon> Surgeon::Add(int16_t Key, const std::string& DocCode,
                                         const std::string& DocName,
                                         const std::string& ServicePerformed, Date DatePerformed,
                                         double ActualPF, double HalvoranPF, double PatientPF,
                                         const std::string& TinNumber,
                                         const std::string& HalvoNumber, const std::string& sKey) {
    auto item = std::make_shared<DocSurgeon>();
    item->setKey(text::integer(Key));
    item->setDocCode(DocCode);
    item->setDocName(DocName);
    item->setServicePerformed(ServicePerformed);
    item->setDatePerformed(DatePerformed);
    item->setActualPF(ActualPF);
    item->setHalvoranPF(HalvoranPF);
    item->setPatientPF(PatientPF);
    item->setTinNumber(TinNumber);
    item->setHalvoNumber(HalvoNumber);
    return append(std::move(item), sKey);
}

}  // namespace halvoran
