/*
 * Stores and returns a diagnosis text through the trapped helpers, which receive the class and
 * property names.
 */
#include <halvoran/clinical/diag.hpp>

#include "frame/error_styles.hpp"

namespace halvoran {

void Diag::setDiagText(const std::string& v) {
    frame::trappedLet("Diag", "DiagText", diagText_, v);
}
std::string Diag::DiagText() const {
    return frame::trappedGet("Diag", "DiagText", diagText_);
}

}  // namespace halvoran
