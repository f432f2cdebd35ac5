/*
 * Turns a value held as one of several alternatives into text, a Boolean, a whole number, a
 * Double, a Currency or a Date. Each conversion switches on type(), gives Empty a zero-like
 * result, and lets Null break out of the switch to a throw at the end. Text is read by readNumber,
 * except where Currency or Date parses it; whole-number targets then round halves to even and
 * check their range. The errors built here carry the source "Variant", and asVariant puts the same
 * source on those raised by Currency and Date. The text functions at the end print numbers for
 * both results and error messages.
 */
#include <halvoran/platform/variant.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/value_text.hpp"

namespace halvoran {
namespace {

constexpr const char* Source = "Variant";

// Only builds the error; the caller throws it, so every conversion can end in a plain throw
// statement after its switch.
Error nullUse(const char* target) {
    return Error(errc::InvalidUseOfNull, Source,
                 std::string("Invalid use of Null: cannot convert to ") + target);
}

Error mismatch(const char* from, const char* target) {
    return Error(errc::TypeMismatch, Source,
                 std::string("Type mismatch: cannot convert ") + from + " to " + target);
}

Error textMismatch(std::string_view text, const char* what) {
    return Error(errc::TypeMismatch, Source,
                 "the text " + detail::quoted(text) + " is not " + what);
}

// Runs a conversion of a value type; its errors become the variant's own.
template <class F>
auto asVariant(F&& f) -> decltype(f()) {
    // Only Error is caught and renamed, keeping its number and description; an exception of
    // another type passes through unchanged.
    try {
        return f();
    } catch (const Error& e) {
        throw Error(e.number(), Source, e.description());
    }
}

// Decimal number text: blanks, an optional sign, digits with an optional point, an optional
// exponent. Read under the "C" conventions whatever the process locale.
enum class NumberText { Number, NotNumber, OutOfRange };

// Writes out only when it returns Number, so callers must look at the result before using the
// value.
NumberText readNumber(std::string_view text, double& out) {
    const std::string_view body = detail::trimBlanks(text);
    std::size_t at = 0;
    // The scan moves at past the sign and mantissa; the exponent check below goes on from there.
    const auto [negative, mantissaStart, whole, decimals] = detail::scanDecimal(body, at);
    // A sign or a point alone has no digits on either side and is no number.
    if (whole.empty() && decimals.empty()) return NumberText::NotNumber;
    long long exponent = 0;
    if (at < body.size() && (body[at] == 'e' || body[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < body.size() && (body[at] == '+' || body[at] == '-')) {
            negativeExponent = body[at] == '-';
            ++at;
        }
        const std::size_t exponentStart = at;
        while (at < body.size() && detail::isDigit(body[at])) {
            // Stops growing at 1'000'000, so the value never passes 9'999'999 and cannot overflow
            // however many digits follow. The loop still consumes those digits, which keeps the
            // check for trailing characters right.
            if (exponent < 1'000'000) exponent = exponent * 10 + (body[at] - '0');
            ++at;
        }
        // An "e" needs at least one digit after it: "1e" and "1e+" are refused.
        if (at == exponentStart) return NumberText::NotNumber;
        if (negativeExponent) exponent = -exponent;
    }
    if (at != body.size()) return NumberText::NotNumber;

    // from_chars does not accept a leading plus, so it gets the text from after the sign, and the
    // sign is applied at the end.
    const std::string_view unsignedPart = body.substr(mantissaStart);
    double value = 0.0;
    const auto result =
        std::from_chars(unsignedPart.data(), unsignedPart.data() + unsignedPart.size(), value);
    // from_chars reports too large and too small with the same code and leaves value unset, so the
    // digits must tell which it was. Magnitude is the power of ten of the first non-zero digit:
    // "123.4" gives 2, "0.001" gives -3.
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to represent reads as zero; too large is out of range.
        long long magnitude = 0;
        const std::size_t firstWhole = whole.find_first_not_of('0');
        if (firstWhole != std::string_view::npos) {
            magnitude = static_cast<long long>(whole.size() - firstWhole) - 1;
        } else {
            // Reached only when the whole part is all zeros or empty. A zero mantissa is never out
            // of range, so the decimals hold a non-zero digit to find.
            magnitude = -static_cast<long long>(decimals.find_first_not_of('0')) - 1;
        }
        // The limits of a double lie hundreds of powers of ten either side of zero, so the sign of
        // the sum is enough: "1e400" gives 400 and is out of range, "1e-400" gives -400 and reads
        // as zero.
        if (magnitude + exponent >= 0) return NumberText::OutOfRange;
        value = 0.0;
    } else if (result.ec != std::errc() ||
               result.ptr != unsignedPart.data() + unsignedPart.size()) {
        return NumberText::NotNumber;
    }
    out = negative ? -value : value;
    return NumberText::Number;
}

// Throwing form of readNumber: Overflow for a number too large for a double, a type mismatch for
// anything that is no number.
double numberFromText(const std::string& text) {
    double value = 0.0;
    switch (readNumber(text, value)) {
        case NumberText::Number:
            return value;
        case NumberText::OutOfRange:
            throw Error(
                errc::Overflow, Source,
                "Overflow: the text " + detail::quoted(text) + " is outside the range of Double");
        case NumberText::NotNumber:
            break;
    }
    throw textMismatch(text, "a number");
}

// Compares without regard to ASCII case or the locale. Only text is folded, so word must be given
// in lower case.
bool sameWord(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// A whole-number target: its range and how an error names it.
struct WholeTarget {
    // Both ends are inclusive.
    int64_t low;
    int64_t high;
    const char* name;  // "16-bit integer"
};

constexpr WholeTarget Integer16{std::numeric_limits<int16_t>::min(),
                                std::numeric_limits<int16_t>::max(), "16-bit integer"};
constexpr WholeTarget Integer32{std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max(), "32-bit integer"};

Error wholeOverflow(const std::string& shown, const WholeTarget& target) {
    return Error(errc::Overflow, Source,
                 "Overflow: " + shown + " does not fit in a " + target.name);
}

// Takes the value as 64 bits, so a Long can be tested against the 16-bit range before anything is
// narrowed.
int64_t fitWhole(int64_t value, const WholeTarget& target) {
    if (value < target.low || value > target.high) {
        throw wholeOverflow(text::integer(value), target);
    }
    return value;
}

// Nearest whole number, halves to even.
int64_t wholeFromDouble(double value, const WholeTarget& target) {
    // floor goes downwards for negative values too, so rest is never negative: 2.5 stays 2, 3.5
    // becomes 4, and -2.5 goes to -3 with rest 0.5, is odd, and becomes -2.
    double rounded = std::floor(value);
    const double rest = value - rounded;  // exact
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
    // Tested after rounding, so 32767.4 fits 16 bits while 32767.5 becomes 32768 and does not. The
    // negated form also catches NaN, for which both comparisons are false. It must come before the
    // cast, which is undefined for a value outside the target type.
    if (!(rounded >= static_cast<double>(target.low) &&
          rounded <= static_cast<double>(target.high))) {
        throw wholeOverflow(text::generalDecimal(value), target);
    }
    return static_cast<int64_t>(rounded);
}

// Rounds like wholeFromDouble but in integers, so no amount loses digits by passing through a
// double.
int64_t wholeFromCurrency(Currency value, const WholeTarget& target) {
    const int64_t raw = value.raw();
    // Division truncates towards zero, so the correction further down moves away from zero: -2.5
    // stays -2 and -3.5 becomes -4.
    int64_t whole = raw / Currency::Scale;
    const int64_t rest = raw % Currency::Scale;  // same sign as raw
    const int64_t half = Currency::Scale / 2;
    const int64_t restSize = rest < 0 ? -rest : rest;
    // The direction comes from raw because whole is 0 for amounts between -1 and 1 and has lost
    // the sign there: -0.75 must become -1.
    if (restSize > half || (restSize == half && whole % 2 != 0)) whole += raw < 0 ? -1 : 1;
    if (whole < target.low || whole > target.high) {
        throw wholeOverflow(value.toText(), target);
    }
    return whole;
}

// A number of days as a date of the years 100 to 9999.
Date dateFromDays(double days, const std::string& shown) {
    // Both bounds are exclusive, so 2958465.75 still passes. The negated test refuses NaN as well.
    // The text in shown comes from the caller, so the message prints the value as its own type
    // does.
    if (!(days > -657435.0 && days < 2958466.0)) {
        throw Error(errc::Overflow, Source,
                    "Overflow: " + shown + " is not a date in the years 100 to 9999");
    }
    return Date(days);
}

}  // namespace

// Null is a state apart from Empty: Empty converts to zero, False or empty text, while Null makes
// every conversion throw.
Variant Variant::null() {
    Variant v;
    v.value_.emplace<NullTag>();
    return v;
}

// The enumerators of Type must stand in the same order as the alternatives of value_, since the
// index is cast directly. A variant left valueless by a failed assignment has no usable index and
// counts as Empty, whose branches never call std::get.
Variant::Type Variant::type() const {
    if (value_.valueless_by_exception()) return Type::Empty;
    return static_cast<Type>(value_.index());
}

const char* Variant::typeName() const {
    switch (type()) {
        case Type::Empty:
            return "Empty";
        case Type::Null:
            return "Null";
        case Type::Boolean:
            return "Boolean";
        case Type::Integer:
            return "Integer";
        case Type::Long:
            return "Long";
        case Type::Double:
            return "Double";
        case Type::Currency:
            return "Currency";
        case Type::Date:
            return "Date";
        case Type::Text:
            return "String";
    }
    return "Empty";
}

bool Variant::isNumeric() const {
    switch (type()) {
        case Type::Integer:
        case Type::Long:
        case Type::Double:
        case Type::Currency:
            return true;
        case Type::Text: {
            double ignored = 0.0;
            return readNumber(std::get<std::string>(value_), ignored) == NumberText::Number;
        }
        default:
            return false;
    }
}

// Null leaves the switch and meets the throw below; the other conversions use the same layout.
std::string Variant::toText() const {
    switch (type()) {
        case Type::Empty:
            return {};
        case Type::Null:
            break;
        case Type::Boolean:
            return std::get<bool>(value_) ? "True" : "False";
        case Type::Integer:
            return text::integer(std::get<int16_t>(value_));
        case Type::Long:
            return text::integer(std::get<int32_t>(value_));
        case Type::Double:
            return text::generalDecimal(std::get<double>(value_));
        case Type::Currency:
            return std::get<halvoran::Currency>(value_).toText();
        case Type::Date:
            return asVariant([&] { return std::get<halvoran::Date>(value_).shortText(); });
        case Type::Text:
            return std::get<std::string>(value_);
    }
    throw nullUse("String");
}

// Anything other than zero is true, including a Double holding NaN, because NaN compares unequal
// to 0.0.
bool Variant::toBool() const {
    switch (type()) {
        case Type::Empty:
            return false;
        case Type::Null:
            break;
        case Type::Boolean:
            return std::get<bool>(value_);
        case Type::Integer:
            return std::get<int16_t>(value_) != 0;
        case Type::Long:
            return std::get<int32_t>(value_) != 0;
        case Type::Double:
            return std::get<double>(value_) != 0.0;
        case Type::Currency:
            return std::get<halvoran::Currency>(value_).raw() != 0;
        case Type::Date:
            return std::get<halvoran::Date>(value_).value() != 0.0;
        case Type::Text: {
            const std::string& text = std::get<std::string>(value_);
            // The words are tried before numbers, with blanks trimmed and case ignored, so " TRUE
            // " is true. Number text follows its value: "0.0" is false, and so is "1e-400", which
            // reads as zero.
            const std::string_view word = detail::trimBlanks(text);
            if (sameWord(word, "true")) return true;
            if (sameWord(word, "false")) return false;
            double number = 0.0;
            switch (readNumber(text, number)) {
                case NumberText::Number:
                    return number != 0.0;
                case NumberText::OutOfRange:
                    return true;  // a number too large to hold is not zero
                case NumberText::NotNumber:
                    break;
            }
            throw textMismatch(text, "True, False or a number");
        }
    }
    throw nullUse("Boolean");
}

namespace {

// The whole-number conversions share one path; each target checks its own range.
template <class Storage>
int64_t toWhole(const Storage& value, Variant::Type type, const WholeTarget& target,
                const char* targetName) {
    switch (type) {
        case Variant::Type::Empty:
            return 0;
        case Variant::Type::Null:
            break;
        case Variant::Type::Boolean:
            return std::get<bool>(value) ? -1 : 0;
        case Variant::Type::Integer:
            return fitWhole(std::get<int16_t>(value), target);
        case Variant::Type::Long:
            return fitWhole(std::get<int32_t>(value), target);
        case Variant::Type::Double:
            return wholeFromDouble(std::get<double>(value), target);
        case Variant::Type::Currency:
            return wholeFromCurrency(std::get<Currency>(value), target);
        case Variant::Type::Date:
            return wholeFromDouble(std::get<Date>(value).value(), target);
        case Variant::Type::Text:
            // Text becomes a double first and then rounds like one: "2.5" gives 2. For toInteger,
            // "40000" fails with the 16-bit message, while "1e400" already fails as outside
            // Double.
            return wholeFromDouble(numberFromText(std::get<std::string>(value)), target);
    }
    throw nullUse(targetName);
}

}  // namespace

int16_t Variant::toInteger() const {
    return static_cast<int16_t>(toWhole(value_, type(), Integer16, "Integer"));
}

int32_t Variant::toLong() const {
    return static_cast<int32_t>(toWhole(value_, type(), Integer32, "Long"));
}

// Needs no range check of its own except for text, where numberFromText throws for a number too
// large.
double Variant::toDouble() const {
    switch (type()) {
        case Type::Empty:
            return 0.0;
        case Type::Null:
            break;
        case Type::Boolean:
            return std::get<bool>(value_) ? -1.0 : 0.0;
        case Type::Integer:
            return std::get<int16_t>(value_);
        case Type::Long:
            return std::get<int32_t>(value_);
        case Type::Double:
            return std::get<double>(value_);
        case Type::Currency:
            return std::get<halvoran::Currency>(value_).toDouble();
        case Type::Date:
            return std::get<halvoran::Date>(value_).value();
        case Type::Text:
            return numberFromText(std::get<std::string>(value_));
    }
    throw nullUse("Double");
}

halvoran::Currency Variant::toCurrency() const {
    using halvoran::Currency;
    switch (type()) {
        case Type::Empty:
            return Currency();
        case Type::Null:
            break;
        case Type::Boolean:
            // Raw amounts count in units of 1/Scale, so -Scale is the amount -1.
            return Currency::fromRaw(std::get<bool>(value_) ? -Currency::Scale : 0);
        case Type::Integer:
            return Currency::fromRaw(int64_t{std::get<int16_t>(value_)} * Currency::Scale);
        case Type::Long:
            // Widened before the multiplication, so the product is formed in 64 bits; in 32 bits a
            // large Long would overflow.
            return Currency::fromRaw(int64_t{std::get<int32_t>(value_)} * Currency::Scale);
        case Type::Double:
            return asVariant([&] { return Currency::fromDouble(std::get<double>(value_)); });
        case Type::Currency:
            return std::get<Currency>(value_);
        case Type::Date:
            return asVariant(
                [&] { return Currency::fromDouble(std::get<halvoran::Date>(value_).value()); });
        case Type::Text: {
            // Plain decimal text reads exactly; only text with an exponent goes through a
            // double (the two forms agree on everything else).
            const std::string& text = std::get<std::string>(value_);
            // A word such as "hello" also contains an "e" and takes the second path, where
            // readNumber refuses it and the mismatch below is thrown.
            if (text.find_first_of("eE") == std::string::npos) {
                return asVariant([&] { return Currency::parse(text); });
            }
            double number = 0.0;
            switch (readNumber(text, number)) {
                case NumberText::Number:
                    return asVariant([&] { return Currency::fromDouble(number); });
                // Reported against Currency, not Double as numberFromText would do, because that
                // is the target the caller asked for.
                case NumberText::OutOfRange:
                    throw Error(errc::Overflow, Source,
                                "Overflow: the text " + detail::quoted(text) +
                                    " is outside the range of Currency");
                case NumberText::NotNumber:
                    break;
            }
            throw textMismatch(text, "an amount");
        }
    }
    throw nullUse("Currency");
}

halvoran::Date Variant::toDate() const {
    using halvoran::Date;
    switch (type()) {
        case Type::Empty:
            return Date();
        case Type::Null:
            break;
        case Type::Boolean:
            // Boolean is the one type refused outright; Null fails with its own error number.
            throw mismatch("Boolean", "Date");
        case Type::Integer:
            // No range check is needed: all 16-bit values lie inside the bounds of dateFromDays.
            return Date(std::get<int16_t>(value_));
        case Type::Long: {
            const int32_t days = std::get<int32_t>(value_);
            return dateFromDays(days, text::integer(days));
        }
        case Type::Double: {
            const double days = std::get<double>(value_);
            return dateFromDays(days, text::generalDecimal(days));
        }
        case Type::Currency: {
            const halvoran::Currency days = std::get<halvoran::Currency>(value_);
            // The double decides the date, while the error text shows the exact amount.
            return dateFromDays(days.toDouble(), days.toText());
        }
        case Type::Date:
            return std::get<Date>(value_);
        case Type::Text:
            return asVariant([&] { return Date::parse(std::get<std::string>(value_)); });
    }
    throw nullUse("Date");
}

namespace text {

// Prints up to fifteen significant digits without trailing zeros, in plain notation where the
// exponent is from -15 to 19.
std::string generalDecimal(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero compares equal to zero, so it prints without a sign.
    if (value == 0.0) return "0";

    // Fifteen significant digits in the form d.dddddddddddddde±x; the exponent is that of
    // the rounded value.
    char buffer[48];
    // The sign is put back later. The longest result, such as "1.00000000000000e+308", has 21
    // characters and fits the buffer. Rounding here comes before the layout is chosen, so
    // 999999999999999.9 already has exponent 15 and prints as 1000000000000000.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    // Skips the point at index 1, so digits holds significant digits alone.
    digits += scientific.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 1);
    // from_chars takes a minus but not a plus, so a plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    std::string out = value < 0 ? "-" : "";
    // 1e20 prints as "1E+20" and 1.5e-16 as "1.5E-16".
    if (exponent >= 20 || exponent < -15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        out += std::to_string(exponent < 0 ? -exponent : exponent);
    } else if (exponent >= 0) {
        // An exponent of 3 means four whole digits: 1500 has digits "15" and gets two zeros, while
        // 1234.5 has "12345" and is split after the fourth.
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeDigits) {
            out += digits;
            out.append(wholeDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, wholeDigits);
            out += '.';
            out += digits.substr(wholeDigits);
        }
    } else {
        out += "0.";
        // For 0.00125 the digits are "125" and the exponent is -3, so two zeros follow the point.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

std::string integer(int64_t value) {
    // The longest 64-bit value has 20 characters with its minus. to_chars writes no terminating
    // null, so the string is built from its end pointer.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace text
}  // namespace halvoran
