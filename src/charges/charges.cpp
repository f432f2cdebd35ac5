/*
 * Holds one Claim and one Actual record behind shared pointers. Both exist from construction, and
 * either can be replaced through its setter.
 */
#include <halvoran/charges/charges.hpp>

#include "frame/error_styles.hpp"

namespace halvoran {

using frame::propertySet;
using frame::renumbering;
using frame::trappedGet;

Charges::Charges()
    : actual_(std::make_shared<halvoran::Actual>()), claim_(std::make_shared<halvoran::Claim>()) {}

// Drops the claim before the actual record. Only this object's references go: a record that a
// caller still holds lives on.
Charges::~Charges() {
    claim_.reset();
    actual_.reset();
}

std::shared_ptr<halvoran::Claim> Charges::Claim() const {
    return trappedGet("Charges", "Claim", claim_);
}
void Charges::setClaim(std::shared_ptr<halvoran::Claim> v) {
    renumbering(propertySet("Charges", "Claim"), [&] { claim_ = std::move(v); });
}
std::shared_ptr<halvoran::Actual> Charges::Actual() const {
    return trappedGet("Charges", "Actual", actual_);
}
void Charges::setActual(std::shared_ptr<halvoran::Actual> v) {
    renumbering(propertySet("Charges", "Actual"), [&] { actual_ = std::move(v); });
}

}  // namespace halvoran
