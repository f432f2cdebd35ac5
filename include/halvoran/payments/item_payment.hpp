// The payments of an admission, in the order the claims database lists them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <halvoran/clinical/keyed_collection.hpp>
#include <halvoran/payments/payment.hpp>

namespace halvoran {

class ItemPayment : public KeyedCollection<Payment> {
public:
    const char* className() const override { return "ItemPayment"; }

    // A new Payment whose Key is Key in decimal, with the given values, appended under sKey
    // when sKey is not empty.
    std::shared_ptr<Payment> Add(int16_t Key, Currency Amount, Date DateofPayment,
                                 const std::string& ORNumber, const std::string& sKey = "");
};

}  // namespace halvoran
