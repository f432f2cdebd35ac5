// The surgeons of an admission, as DocSurgeon items.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <halvoran/clinical/doc_surgeon.hpp>
#include <halvoran/clinical/keyed_collection.hpp>

namespace halvoran {

class Surgeon : public KeyedCollection<DocSurgeon> {
public:
    const char* className() const override { return "Surgeon"; }

    // A new DocSurgeon whose Key is Key in decimal, with the given values, appended under
    // sKey when sKey is not empty.
    std::shared_ptr<DocSurgeon> Add(int16_t Key, const std::string& DocCode,
                                    const std::string& DocName, const std::string& ServicePerformed,
                                    Date DatePerformed, double ActualPF, double HalvoranPF,
                                    double PatientPF, const std::string& TinNumber,
                                    const std::string& HalvoNumber, const std::string& sKey = "");
};

}  // namespace halvoran
