// Values read from text: Date::parse, Currency::parse and a text Variant's conversions never
// fail but with a library Error, and what they accept reads back: the date's short text parses
// to the same short text and ISO text, Currency::parse(c.toText()) == c, and the number
// readers agree with each other.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <halvoran/platform/currency.hpp>
#include <halvoran/platform/date.hpp>
#include <halvoran/platform/error.hpp>
#include <halvoran/platform/variant.hpp>

#include "check.hpp"

namespace halvoran::fuzz {
namespace {

// Gives an empty optional when the library refuses with an Error, which the checks below treat as
// an ordinary answer; other exceptions escape and stop the target.
template <class F>
auto attempt(F&& f) -> std::optional<decltype(f())> {
    try {
        return f();
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Takes a text that Date::parse accepts through each of its written forms and back. Refused text
// ends the test at once, so nothing is asked of the Variant reader in that case.
void date(const std::string& text) {
    const auto parsed = attempt([&] { return Date::parse(text); });
    if (!parsed) return;
    const auto variant = attempt([&] { return Variant(text).toDate(); });
    check(variant && *variant == *parsed, "a text Variant converts to the date Date::parse reads");

    const auto shortText = attempt([&] { return parsed->shortText(); });
    // check aborts when the property fails, so the optional can be dereferenced on the lines after
    // it.
    check(shortText.has_value(), "a parsed date has a short text");
    const auto again = attempt([&] { return Date::parse(*shortText); });
    check(again.has_value(), "a date's short text parses");
    check(again->shortText() == *shortText, "a date's short text reads back to itself");
    check(again->isoText() == parsed->isoText(), "a date's short text keeps its ISO text");
    // The formatting call sits inside attempt too, so an Error from writing the text fails the
    // check just as one from reading it does.
    const auto fixed = attempt([&] { return Date::parse(parsed->fixedText()); });
    check(fixed && fixed->fixedText() == parsed->fixedText(), "a date's fixed text reads back");
    const auto iso = attempt([&] { return Date::parse(parsed->isoText()); });
    check(iso && iso->shortText() == *shortText, "a date's ISO text reads back");
}

void currency(const std::string& text) {
    const auto parsed = attempt([&] { return Currency::parse(text); });
    if (!parsed) return;
    // Compares amounts, not spellings: the input may be written differently from what toText()
    // produces.
    const auto again = attempt([&] { return Currency::parse(parsed->toText()); });
    check(again && *again == *parsed, "Currency::parse(c.toText()) == c");
    check(Variant(*parsed).toText() == parsed->toText(), "a currency Variant's text is toText()");

    // The double reader accepts every amount text and lands within rounding of the amount.
    const auto number = attempt([&] { return Variant(text).toDouble(); });
    check(number.has_value(), "an amount text is a number");
    // The fixed part is one raw currency unit and governs small amounts; the relative part covers
    // the precision of a double in large ones. At 1e14 it adds 0.1, for a tolerance of 0.1001.
    const double tolerance = 0.0001 + 1e-15 * std::fabs(*number);
    check(std::fabs(*number - parsed->toDouble()) <= tolerance, "both readers read one amount");
}

// Holds the conversions of one text Variant against each other, without an outside reference for
// the right value.
void conversions(const std::string& text) {
    const Variant value(text);
    const bool numeric = value.isNumeric();
    const auto number = attempt([&] { return value.toDouble(); });
    check(numeric == number.has_value(), "isNumeric() is true exactly when toDouble() works");
    if (number) check(!std::isnan(*number), "a number text never reads as NaN");
    attempt([&] { return value.toBool(); });
    const auto small = attempt([&] { return value.toInteger(); });
    const auto whole = attempt([&] { return value.toLong(); });
    // The rule runs one way only: "70000" is too large for 16 bits but fits 32, so a failed small
    // conversion says nothing about the wider one.
    if (small) check(whole && *whole == *small, "a 16-bit value converts to 32 bits unchanged");
    attempt([&] { return value.toCurrency(); });
    attempt([&] { return value.toDate(); });
    check(value.toText() == text, "a text Variant's text is the text");
}

}  // namespace
}  // namespace halvoran::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The length is passed explicitly, so zero bytes inside the input stay part of the text. Each
    // test gets the whole text, and a refusal in one does not keep the next from running.
    const std::string text(reinterpret_cast<const char*>(data), size);
    halvoran::fuzz::date(text);
    halvoran::fuzz::currency(text);
    halvoran::fuzz::conversions(text);
    return 0;
}
