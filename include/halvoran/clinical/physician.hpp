// The attending physicians of an admission, as Doc items.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <halvoran/clinical/doc.hpp>
#include <halvoran/clinical/keyed_collection.hpp>

namespace halvoran {

class Physician : public KeyedCollection<Doc> {
public:
    const char* className() const override { return "Physician"; }

    // A new Doc whose Key is Key in decimal, with the given values, appended under sKey when
    // sKey is not empty.
    std::shared_ptr<Doc> Add(int16_t Key, const std::string& DocName, const std::string& DocCode,
                             const std::string& ServicePerformed, Date DatePeformed,
                             Currency ActualPF, Currency HalvoranPF, Currency PatientPF,
                             const std::string& TinNumber, const std::string& HalvoNumber,
                             const std::string& sKey = "");
};

}  // namespace halvoran
