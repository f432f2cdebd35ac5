// The final diagnoses of an admission, in their order on the claim.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <halvoran/clinical/diag.hpp>
#include <halvoran/clinical/keyed_collection.hpp>

namespace halvoran {

class FinalDiagnosis : public KeyedCollection<Diag> {
public:
    const char* className() const override { return "FinalDiagnosis"; }

    // A new Diag with this Key and DiagText, appended under sKey when sKey is not empty; its
    // ICDCode stays empty until set through the item.
    std::shared_ptr<Diag> Add(int16_t Key, const std::string& DiagText,
                              const std::string& sKey = "");
};

}  // namespace halvoran
