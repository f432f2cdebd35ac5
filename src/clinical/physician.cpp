/*
 * Turns the values of one row into a Doc and passes it to append.
 */
#include <halvoran/clinical/physician.hpp>

#include <halvoran/platform/variant.hpp>

namespace halvoran {

std::shared_ptr<Doc> Physician::Add(int16_t Key, const std::string& DocName,
                                    const std::string& DocCode, const std::string& ServicePerformed,
                                    Date DatePeformed, Currency ActualPF, Currency HalvoranPF,
                                    Currency PatientPF, const std::string& TinNumber,
                                    const std::string& HalvoNumber, const std::string& sKey) {
    auto item = std::make_shared<Doc>();
    // Key becomes the item's own key by way of text::integer; sKey is separate and goes only to
    // append.
    item->setKey(text::integer(Key));
    item->setDocName(DocName);
    item->setDocCode(DocCode);
    item->setServicePerformed(ServicePerformed);
    item->setDatePeformed(DatePeformed);
    item->setActualPF(ActualPF);
    item->setHalvoranPF(HalvoranPF);
    item->setPatientPF(PatientPF);
    item->setTinNumber(TinNumber);
    item->setHalvoNumber(HalvoNumber);
    // The item is given away here, so use the returned pointer, not `item`, from this point on.
    return append(std::move(item), sKey);
}

}  // namespace halvoran
