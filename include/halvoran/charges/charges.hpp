// The charge records of one admission: its actual computation and the claim's own amounts.
#pragma once

#include <memory>

#include <halvoran/charges/actual.hpp>
#include <halvoran/charges/claim.hpp>
#include <halvoran/frame/numbered.hpp>

namespace halvoran {

class Charges : public Numbered {
public:
    // Takes its number, then creates its Actual, then its Claim.
    Charges();
    // Drops its Claim, then its Actual.
    ~Charges() override;

    const char* className() const override { return "Charges"; }

    // The held references, never created on read; an empty reference may be stored.
    std::shared_ptr<halvoran::Claim> Claim() const;
    void setClaim(std::shared_ptr<halvoran::Claim> v);
    std::shared_ptr<halvoran::Actual> Actual() const;
    void setActual(std::shared_ptr<halvoran::Actual> v);

private:
    std::shared_ptr<halvoran::Actual> actual_;
    std::shared_ptr<halvoran::Claim> claim_;
};

}  // namespace halvoran
