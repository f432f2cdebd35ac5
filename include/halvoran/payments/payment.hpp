// One payment received for an admission, identified by its official receipt (OR) number.
// Only ItemPayment.Add makes one.
#pragma once

#include <string>

#include <halvoran/frame/numbered.hpp>
#include <halvoran/platform/currency.hpp>
#include <halvoran/platform/date.hpp>

namespace halvoran {

class ItemPayment;

class Payment : public Numbered {
public:
    // The right to make one, held by the collection alone.
    class Passkey {
        friend class ItemPayment;
        Passkey() = default;
    };
    explicit Payment(Passkey) {}

    const char* className() const override { return "Payment"; }

    // The Key given to ItemPayment.Add, in decimal.
    std::string Key() const { return key_; }
    void setKey(const std::string& v) { key_ = v; }
    void setORNumber(const std::string& v);
    std::string ORNumber() const;
    void setDateofPayment(Date v);
    Date DateofPayment() const;
    void setAmount(Currency v);
    Currency Amount() const;

private:
    std::string key_, orNumber_;
    Date dateofPayment_;
    Currency amount_;
};

}  // namespace halvoran
