/*
 * Keeps a signatory's name and capacity as text behind the renumbering trap, so a failed write of
 * the name, for example, surfaces as component error 9999 from "Signatory:SignatoryName Property
 * Let".
 */
#include <halvoran/frame/signatory.hpp>

#include "frame/error_styles.hpp"

namespace halvoran {

using frame::trappedGet;
using frame::trappedLet;

std::string Signatory::OfficialCapacity() const {
    return trappedGet("Signatory", "OfficialCapacity", officialCapacity_);
}
void Signatory::setOfficialCapacity(const std::string& v) {
    trappedLet("Signatory", "OfficialCapacity", officialCapacity_, v);
}
std::string Signatory::SignatoryName() const {
    return trappedGet("Signatory", "SignatoryName", signatoryName_);
}
void Signatory::setSignatoryName(const std::string& v) {
    trappedLet("Signatory", "SignatoryName", signatoryName_, v);
}

}  // namespace halvoran
