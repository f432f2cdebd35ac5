/*
 * Holds the values of one payment. Every setter and getter goes through `trappedLet` or
 * `trappedGet`, which receive the class name, the property name and the field itself, so a new
 * property needs both names spelled to match.
 */
#include <halvoran/payments/payment.hpp>

#include "frame/error_styles.hpp"

namespace halvoran {

using frame::trappedGet;
using frame::trappedLet;

void Payment::setORNumber(const std::string& v) {
    trappedLet("Payment", "ORNumber", orNumber_, v);
}
std::string Payment::ORNumber() const {
    return trappedGet("Payment", "ORNumber", orNumber_);
}
void Payment::setDateofPayment(Date v) {
    trappedLet("Payment", "DateofPayment", dateofPayment_, v);
}
Date Payment::DateofPayment() const {
    return trappedGet("Payment", "DateofPayment", dateofPayment_);
}
void Payment::setAmount(Currency v) {
    trappedLet("Payment", "Amount", amount_, v);
}
Currency Payment::Amount() const {
    return trappedGet("Payment", "Amount", amount_);
}

}  // namespace halvoran
