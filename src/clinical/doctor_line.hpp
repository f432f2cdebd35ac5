// Filling a surgeon's or an anesthesiologist's line as their collections' Add does: the Key as
// decimal text, then the values in the order Add takes them.
#pragma once

#include <cstdint>
#include <string>

#include <halvoran/platform/date.hpp>
#include <halvoran/platform/variant.hpp>

namespace halvoran::clinical {

template <class Item>
void fillDoctorLine(Item& item, int16_t key, const std::string& docCode, const std::string& docName,
                    const std::string& servicePerformed, Date datePerformed, double actualPF,
                    double halvoranPF, double patientPF, const std::string& tinNumber,
                    const std::string& halvoNumber) {
    item.setKey(text::integer(key));
    item.setDocCode(docCode);
    item.setDocName(docName);
    item.setServicePerformed(servicePerformed);
    item.setDatePerformed(datePerformed);
    item.setActualPF(actualPF);
    item.setHalvoranPF(halvoranPF);
    item.setPatientPF(patientPF);
    item.setTinNumber(tinNumber);
    item.setHalvoNumber(halvoNumber);
}

}  // namespace halvoran::clinical
