// The anesthesiologists of an admission, as DocAnesthesiologist items, which only this
// collection makes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <halvoran/clinical/doc_anesthesiologist.hpp>
#include <halvoran/clinical/keyed_collection.hpp>

namespace halvoran {

class Anesthesiologist : public KeyedCollection<DocAnesthesiologist> {
public:
    const char* className() const override { return "Anesthesiologist"; }

    // A new DocAnesthesiologist whose Key is Key in decimal, with the given values, appended
    // under sKey when sKey is not empty.
    std::shared_ptr<DocAnesthesiologist> Add(int16_t Key, const std::string& DocCode,
                                             const std::string& DocName,
                                             const std::string& ServicePerformed,
                                             Date DatePerformed, double ActualPF, double HalvoranPF,
                                             double PatientPF, const std::string& TinNumber,
                                             const std::string& HalvoNumber,
                                             const std::string& sKey = "");
};

}  // namespace halvoran
