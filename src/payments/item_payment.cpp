/*
 * Builds a payment from its four values and hands it to the inherited list under `sKey`; `Key` is
 * only stored on the item, as text.
 */
#include <halvoran/payments/item_payment.hpp>

#include <halvoran/platform/variant.hpp>

namespace halvoran {

std::shared_ptr<Payment> ItemPayment::Add(int16_t Key, Currency Amount, Date DateofPayment,
                                          const std::string& ORNumber, const std::string& sKey) {
    auto item = std::make_shared<Payment>(Payment::Passkey());
    item->setKey(text::integer(Key));
    item->setAmount(Amount);
    item->setDateofPayment(DateofPayment);
    item->setORNumber(ORNumber);
    return append(std::move(item), sKey);
}

}  // namespace halvoran
