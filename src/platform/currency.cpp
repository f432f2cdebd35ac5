/*
 * Converts amounts between doubles, text and a signed 64-bit count of ten-thousandths, and adds,
 * subtracts and negates them with range checks. `fromDouble` and `parse` both build an unsigned
 * magnitude first, round half to even, and check it against the limit of its sign before
 * `signedRaw` applies that sign. Results out of range throw an overflow error instead of wrapping.
 */
#include <halvoran/platform/currency.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>
#include <halvoran/platform/variant.hpp>

#include "platform/value_text.hpp"

namespace halvoran {
namespace {

// The negative side reaches one unit further than the positive, so each sign has its own limit.
constexpr uint64_t NegativeLimit = uint64_t{1} << 63;  // |INT64_MIN|
constexpr uint64_t PositiveLimit = NegativeLimit - 1;  // INT64_MAX
constexpr const char* RangeText = "-922337203685477.5808 to 922337203685477.5807";

Error overflow(const std::string& what) {
    return Error(errc::Overflow, "Currency",
                 "Overflow: " + what + " is outside the range of Currency (" + RangeText + ")");
}

// The raw value of a sign and a magnitude already checked against the limit of that sign.
int64_t signedRaw(bool negative, uint64_t magnitude) {
    if (!negative) return static_cast<int64_t>(magnitude);
    // A magnitude of 2^63 does not fit in `int64_t`, so it cannot be cast and then negated like
    // the others.
    if (magnitude == NegativeLimit) return std::numeric_limits<int64_t>::min();
    return -static_cast<int64_t>(magnitude);
}

}  // namespace

Currency Currency::fromDouble(double value) {
    if (!std::isfinite(value)) {
        throw Error(errc::Overflow, "Currency",
                    "Overflow: " + text::generalDecimal(value) + " is not a currency amount");
    }
    // Also true for negative zero, which becomes plain zero.
    if (value == 0.0) return Currency();

    // |value| = mantissa * 2^(exponent - 53) with a 53-bit whole mantissa, so
    // |value| * 10000 = mantissa * 625 * 2^(exponent - 49), and mantissa * 625 < 2^63:
    // the scaled value is an exact binary number and rounds exactly.
    const bool negative = std::signbit(value);
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    const uint64_t scaled = mantissa * 625;
    // For 1.0, `frexp` gives 0.5 and exponent 1, so the mantissa is 2^52 and the shift is -48. 625
    // * 2^52 moved right by 48 places is 10000, one unit of currency.
    const int shift = exponent - 49;
    const uint64_t limit = negative ? NegativeLimit : PositiveLimit;

    uint64_t magnitude = 0;
    if (shift >= 0) {
        // Shifting the limit right avoids overflowing the scaled value to the left. The test for
        // 64 must come first, as a shift that wide is undefined.
        if (shift >= 64 || scaled > (limit >> shift)) throw overflow(text::generalDecimal(value));
        magnitude = scaled << shift;
    } else if (-shift < 64) {
        const int drop = -shift;
        // The bits about to be dropped, compared with half of the last kept place. 0.03125 is
        // 312.5 ten-thousandths and stays at the even 312; 0.09375 is 937.5 and goes up to 938.
        const uint64_t rest = scaled & ((uint64_t{1} << drop) - 1);
        const uint64_t half = uint64_t{1} << (drop - 1);
        magnitude = scaled >> drop;
        if (rest > half || (rest == half && (magnitude & 1) != 0)) ++magnitude;
        if (magnitude > limit) throw overflow(text::generalDecimal(value));
    }
    // A shift of 64 places or more leaves less than half a ten-thousandth: zero.
    return Currency(signedRaw(negative, magnitude));
}

Currency Currency::parse(std::string_view text) {
    const std::string_view body = detail::trimBlanks(text);
    auto mismatch = [&] {
        return Error(errc::TypeMismatch, "Currency",
                     "the text " + detail::quoted(text) + " is not an amount");
    };

    std::size_t at = 0;
    const auto [negative, unsignedStart, whole, decimals] = detail::scanDecimal(body, at);
    // The number must fill the whole trimmed text and have a digit on at least one side of the
    // point.
    if (at != body.size() || (whole.empty() && decimals.empty())) throw mismatch();

    // Ten-thousandths: the whole digits, then exactly four decimals (padded with zeros).
    const uint64_t limit = negative ? NegativeLimit : PositiveLimit;
    uint64_t magnitude = 0;
    bool tooLarge = false;
    auto append = [&](char digit) {
        const auto d = static_cast<uint64_t>(digit - '0');
        // Tests whether `magnitude * 10 + d` would pass the limit, without computing it. Once set,
        // `tooLarge` stays set and later digits are ignored.
        if (tooLarge || magnitude > (limit - d) / 10) {
            tooLarge = true;
        } else {
            magnitude = magnitude * 10 + d;
        }
    };
    for (char c : whole) append(c);
    // Always appends four digits, so `1.5` becomes 15000.
    for (std::size_t i = 0; i < 4; ++i) append(i < decimals.size() ? decimals[i] : '0');

    // Further decimals round half to even on the exact digits.
    if (decimals.size() > 4 && !tooLarge) {
        const char first = decimals[4];
        bool roundUp = first > '5';
        if (first == '5') {
            // An exact half goes to the even neighbour: `2.00005` stays at 20000, while `2.00015`
            // goes from 20001 to 20002. Any later non-zero digit puts it above half and rounds it
            // up.
            const bool beyondHalf =
                decimals.substr(5).find_first_not_of('0') != std::string_view::npos;
            roundUp = beyondHalf || (magnitude & 1) != 0;
        }
        if (roundUp) {
            // Rounding up can itself pass the limit, so it is checked before the increment.
            if (magnitude == limit) {
                tooLarge = true;
            } else {
                ++magnitude;
            }
        }
    }
    if (tooLarge) throw overflow("the amount " + detail::quoted(text));
    return Currency(signedRaw(negative, magnitude));
}

double Currency::toDouble() const {
    // Amounts whose raw count exceeds 2^53 may lose their last digits here; `toText` stays exact.
    return static_cast<double>(raw_) / static_cast<double>(Scale);
}

std::string Currency::toText() const {
    const bool negative = raw_ < 0;
    // Two's complement negation in unsigned arithmetic also holds for INT64_MIN.
    const uint64_t magnitude =
        negative ? uint64_t{0} - static_cast<uint64_t>(raw_) : static_cast<uint64_t>(raw_);
    std::string out = negative ? "-" : "";
    out += text::integer(static_cast<int64_t>(magnitude / Scale));
    uint64_t decimals = magnitude % Scale;
    if (decimals != 0) {
        char digits[4];
        // Filled from the right so that leading zeros are kept: 50 gives 0050, and with the
        // trailing zero removed a raw 10050 reads `1.005`. The trimming loop stops because
        // `decimals` was not zero.
        for (int i = 3; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + decimals % 10);
            decimals /= 10;
        }
        int length = 4;
        while (digits[length - 1] == '0') --length;
        out += '.';
        out.append(digits, static_cast<std::size_t>(length));
    }
    return out;
}

Currency Currency::operator+(Currency other) const {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    // Checked before adding, since signed overflow is undefined. The sign test on `other` keeps
    // the subtraction in the check itself within range.
    if ((other.raw_ > 0 && raw_ > max - other.raw_) ||
        (other.raw_ < 0 && raw_ < min - other.raw_)) {
        throw overflow(toText() + " + " + other.toText());
    }
    return Currency(raw_ + other.raw_);
}

Currency Currency::operator-(Currency other) const {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    // Compares without negating `other`, so it also holds when `other` is the lowest amount, which
    // has no positive counterpart.
    if ((other.raw_ < 0 && raw_ > max + other.raw_) ||
        (other.raw_ > 0 && raw_ < min + other.raw_)) {
        throw overflow(toText() + " - " + other.toText());
    }
    return Currency(raw_ - other.raw_);
}

Currency Currency::operator-() const {
    // The lowest amount is the only one whose negation does not fit.
    if (raw_ == std::numeric_limits<int64_t>::min()) throw overflow("-(" + toText() + ")");
    return Currency(-raw_);
}

}  // namespace halvoran
