// Exact money: a signed 64-bit count of ten-thousandths; arithmetic that overflows is an error.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace halvoran {

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t tenThousandths) { return Currency(tenThousandths); }
    // Nearest ten-thousandth (halves to even); out of range or not finite is an overflow error.
    static Currency fromDouble(double value);
    // Exact decimal text ("-1262.75", "500", "0.0001"); more than four decimals round to nearest.
    static Currency parse(std::string_view text);

    constexpr int64_t raw() const { return raw_; }
    double toDouble() const;
    // Decimal text with at most four decimals, no trailing zeros, no thousands separators.
    std::string toText() const;

    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(int64_t raw) : raw_(raw) {}
    int64_t raw_ = 0;
};

}  // namespace halvoran
