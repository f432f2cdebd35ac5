/*
 * Builds one final diagnosis from a number and a text, then appends it under sKey and returns it.
 */
#include <halvoran/clinical/final_diagnosis.hpp>

namespace halvoran {

std::shared_ptr<Diag> FinalDiagnosis::Add(int16_t Key, const std::string& DiagText,
                                          const std::string& sKey) {
    auto item = std::make_shared<Diag>();
    item->setKey(Key);
    item->setDiagText(DiagText);
    return append(std::move(item), sKey);
}

}  // namespace halvoran
