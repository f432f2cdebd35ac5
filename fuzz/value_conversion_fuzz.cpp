// Variant conversions and Currency arithmetic on values of every type, from raw bits (NaN,
// infinities, the limits of every integer): each conversion works or fails with a library
// Error, overflow is caught exactly, and text forms read back where they are defined.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include <halvoran/platform/currency.hpp>
#include <halvoran/platform/date.hpp>
#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>
#include <halvoran/platform/variant.hpp>

#include "check.hpp"

namespace halvoran::fuzz {
namespace {

// Turns a library Error into an empty optional, so callers can test whether an operation worked.
// Any other exception passes through uncaught and ends the run as a finding.
template <class F>
auto attempt(F&& f) -> std::optional<decltype(f())> {
    try {
        return f();
    } catch (const Error&) {
        return std::nullopt;
    }
}

double doubleFromBits(uint64_t bits) {
    double value = 0;
    // Copying the bytes reaches every bit pattern, including NaN payloads and subnormals, which a
    // numeric cast from the integer could not produce.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The first number drawn picks the type and the following bytes supply the value, so mutations can
// change either one. Selector 8 falls to the default and makes a text of at most 64 characters.
Variant anyVariant(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 8)) {
        case 0:
            return Variant();
        case 1:
            return Variant::null();
        case 2:
            return Variant(input.ConsumeBool());
        case 3:
            return Variant(input.ConsumeIntegral<int16_t>());
        case 4:
            return Variant(input.ConsumeIntegral<int32_t>());
        case 5:
            return Variant(doubleFromBits(input.ConsumeIntegral<uint64_t>()));
        case 6:
            return Variant(Currency::fromRaw(input.ConsumeIntegral<int64_t>()));
        case 7:
            return Variant(Date(doubleFromBits(input.ConsumeIntegral<uint64_t>())));
        default:
            return Variant(input.ConsumeRandomLengthString(64));
    }
}

// Results are dropped because only the way of failing matters here. The last two calls stand
// outside attempt, so they may not throw even an Error.
void everyConversion(const Variant& value) {
    attempt([&] { return value.toText(); });
    attempt([&] { return value.toBool(); });
    attempt([&] { return value.toInteger(); });
    attempt([&] { return value.toLong(); });
    attempt([&] { return value.toDouble(); });
    attempt([&] { return value.toCurrency(); });
    attempt([&] { return value.toDate(); });
    value.isNumeric();
    value.typeName();
}

// Converts the value to text, wraps that in a new Variant and converts it back. A value without a
// text form is skipped, and types without a case have no round trip to keep. Conversions called
// outside attempt must succeed: an Error from them would escape and stop the target.
void textReadsBack(const Variant& value) {
    const auto text = attempt([&] { return value.toText(); });
    if (!text) return;
    const Variant asText(*text);
    switch (value.type()) {
        case Variant::Type::Boolean:
            check(asText.toBool() == value.toBool(), "True and False read back");
            break;
        case Variant::Type::Integer:
            check(asText.toInteger() == value.toInteger(), "a 16-bit integer's text reads back");
            break;
        case Variant::Type::Long:
            check(asText.toLong() == value.toLong(), "a 32-bit integer's text reads back");
            break;
        case Variant::Type::Currency:
            check(Currency::parse(*text) == value.toCurrency(), "Currency::parse(c.toText()) == c");
            check(asText.toCurrency() == value.toCurrency(), "a currency's text reads back");
            break;
        case Variant::Type::Double: {
            const double x = value.toDouble();
            // Infinities and NaN are not required to read back.
            if (!std::isfinite(x)) break;
            // Rounding to fifteen digits moves a value by at most about 5e-15 of its size, so the
            // relative tolerance of 1e-14 below leaves room for it. For zero the tolerance is zero
            // and the match must be exact.
            const auto back = attempt([&] { return asText.toDouble(); });
            if (!back) {
                // Fifteen digits round the largest doubles (above 1.79769313486231E+308) to a
                // text beyond the range of Double, which reads as an overflow.
                check(std::fabs(x) >= 1.797693134862315e308, "a finite double's text is a number");
                break;
            }
            // Fifteen significant digits.
            check(std::fabs(*back - x) <= 1e-14 * std::fabs(x), "a double's text reads back");
            break;
        }
        case Variant::Type::Date: {
            // The two dates are compared by their short texts, not by value, so whatever the short
            // form leaves out need not survive.
            const auto back = attempt([&] { return asText.toDate(); });
            check(back.has_value(), "a date's short text is a date");
            check(back->shortText() == *text, "a date's short text reads back to itself");
            break;
        }
        default:
            break;
    }
}

// Checks Currency against the same arithmetic done in 128 bits, where sums, differences and
// negations of 64-bit values cannot overflow.
void arithmetic(FuzzedDataProvider& input) {
    const int64_t a = input.ConsumeIntegral<int64_t>();
    const int64_t b = input.ConsumeIntegral<int64_t>();
    const auto ca = Currency::fromRaw(a), cb = Currency::fromRaw(b);
    const auto fits = [](__int128 v) {
        return v >= std::numeric_limits<int64_t>::min() && v <= std::numeric_limits<int64_t>::max();
    };
    // One operand is widened before the addition; adding first in 64 bits would be undefined on
    // overflow.
    const __int128 sum = static_cast<__int128>(a) + b;
    const auto plus = attempt([&] { return ca + cb; });
    check(plus.has_value() == fits(sum), "a sum overflows exactly when it leaves 64 bits");
    if (plus) check(plus->raw() == static_cast<int64_t>(sum), "a sum is exact");
    const __int128 difference = static_cast<__int128>(a) - b;
    const auto minus = attempt([&] { return ca - cb; });
    check(minus.has_value() == fits(difference), "a difference overflows exactly at 64 bits");
    if (minus) check(minus->raw() == static_cast<int64_t>(difference), "a difference is exact");
    const auto negated = attempt([&] { return -ca; });
    // Only the minimum fails: negating -2^63 gives 2^63, one more than the largest 64-bit value.
    check(negated.has_value() == fits(-static_cast<__int128>(a)), "negation overflows at min");

    const double x = doubleFromBits(input.ConsumeIntegral<uint64_t>());
    const auto fromDouble = attempt([&] { return Currency::fromDouble(x); });
    // The range and rounding checks below mean nothing for NaN or infinity, so the function ends
    // here for them.
    if (!std::isfinite(x)) {
        check(!fromDouble, "a double that is not finite is not an amount");
        return;
    }
    // A raw unit is one ten-thousandth, so 1.23456 scales to 12345.6 and should be stored as
    // 12346, an error of 0.4.
    const long double scaled = static_cast<long double>(x) * 10000.0L;
    if (fromDouble) {
        const long double error = std::fabs(static_cast<long double>(fromDouble->raw()) - scaled);
        // Half a unit is the most that rounding to nearest can cost; the small relative term
        // allows for the inexact long double product.
        check(error <= 0.5L + 1e-17L * std::fabs(scaled), "fromDouble rounds to the nearest");
    } else {
        // The bound lies about one unit inside 2^63, so a refusal right at the edge of the range
        // is accepted.
        check(std::fabs(scaled) >= 9.2233720368547758e18L - 1.0L,
              "fromDouble refuses only amounts out of range");
    }
}

}  // namespace
}  // namespace halvoran::fuzz

// The steps share one provider, so the arithmetic operands come from the bytes the Variant left
// over. An exhausted provider still returns values, and short inputs therefore run every step.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const halvoran::Variant value = halvoran::fuzz::anyVariant(input);
    halvoran::fuzz::everyConversion(value);
    halvoran::fuzz::textReadsBack(value);
    halvoran::fuzz::arithmetic(input);
    return 0;
}
