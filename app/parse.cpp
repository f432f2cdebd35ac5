/*
 * Checks the form of typed dates and amounts before the platform parsers see them. A wrong form,
 * or a halvoran::Error from a parser, becomes a UsageError that begins with the caller's what
 * text. exactDouble works on an amount already parsed and refuses it when its double would print
 * differently.
 */
#include "parse.hpp"

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/variant.hpp>

#include "errors.hpp"

namespace cli {
namespace {

// An empty range is false, which is what refuses ".5" for its missing whole part.
bool digits(const std::string& text, std::size_t from, std::size_t to) {
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// m/d/yyyy: one or two digits for month and day, four for the year.
bool shortForm(const std::string& text) {
    const auto first = text.find('/');
    if (first == std::string::npos) return false;
    const auto second = text.find('/', first + 1);
    if (second == std::string::npos) return false;
    return first >= 1 && first <= 2 && second - first - 1 >= 1 && second - first - 1 <= 2 &&
           text.size() - second - 1 == 4 && digits(text, 0, first) &&
           digits(text, first + 1, second) && digits(text, second + 1, text.size());
}

// yyyy-mm-dd.
bool isoForm(const std::string& text) {
    // The size test comes first, so the fixed positions after it are in range.
    return text.size() == 10 && text[4] == '-' && text[7] == '-' && digits(text, 0, 4) &&
           digits(text, 5, 7) && digits(text, 8, 10);
}

}  // namespace

halvoran::Date parseDate(const std::string& text, const std::string& what) {
    const std::string refused =
        what + ": \"" + text + "\" is not a date (write m/d/yyyy or yyyy-mm-dd)";
    if (!shortForm(text) && !isoForm(text)) throw UsageError(refused);
    // The form check ignores month and day ranges, so 13/45/2011 gets this far; an Error from
    // parse gives the same refusal.
    try {
        return halvoran::Date::parse(text);
    } catch (const halvoran::Error&) {
        throw UsageError(refused);
    }
}

halvoran::Currency parseAmount(const std::string& text, const std::string& what) {
    const std::string refused = what + ": \"" + text +
                                "\" is not an amount (write digits with an optional point and "
                                "up to four decimals, e.g. 1500 or 250.5)";
    const auto point = text.find('.');
    // For "250.5" the point is at 3, so whole is 3 and decimals is 1. "1500." has no decimals and
    // is refused, as is a leading minus.
    const std::size_t whole = point == std::string::npos ? text.size() : point;
    if (!digits(text, 0, whole)) throw UsageError(refused);
    if (point != std::string::npos) {
        const std::size_t decimals = text.size() - point - 1;
        if (decimals < 1 || decimals > 4 || !digits(text, point + 1, text.size()))
            throw UsageError(refused);
    }
    try {
        return halvoran::Currency::parse(text);
    } catch (const halvoran::Error&) {
        throw UsageError(what + ": \"" + text + "\" is larger than an amount can be");
    }
}

double exactDouble(halvoran::Currency amount, const std::string& what) {
    const double value = amount.toDouble();
    if (halvoran::text::generalDecimal(value) != amount.toText())
        throw UsageError(what + ": " + amount.toText() +
                         " has more digits than the call can carry (15 significant digits)");
    return value;
}

}  // namespace cli
