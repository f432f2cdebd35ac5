/*
 * Converts the server's text output into Variants in two steps: columnKind() sorts a column's type
 * OID into a kind, and readValue() reads each text by that kind. Splitting the work lets a caller
 * settle the kind once per column. Numbers must be consumed to their last character, and text that
 * does not fit raises a type mismatch that quotes it. Types without a case of their own stay text.
 */
#include "platform/providers/postgresql/postgresql_types.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/providers/postgresql/postgresql_error.hpp"

namespace halvoran::db::postgresql {
namespace {

// The OIDs of the built-in types that convert to something other than text.
constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kOid = 26;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kDate = 1082;
constexpr Oid kTimestamp = 1114;
constexpr Oid kTimestampWithZone = 1184;
constexpr Oid kNumeric = 1700;
constexpr Oid kVoid = 2278;

[[noreturn]] void notConvertible(std::string_view text, const char* what) {
    throw Error(errc::TypeMismatch, kSource,
                "Type mismatch: the server's value \"" + std::string(text) + "\" is not " + what);
}

// Read as 64 bits and then narrowed: "2147483647" becomes a 32-bit integer, while "2147483648" is
// one too large and becomes a double.
Variant integer(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Stopping before the end counts as failure too, so "12x" is refused rather than read as 12.
    if (error != std::errc() || at != end) notConvertible(text, "an integer");
    if (value >= std::numeric_limits<int32_t>::min() &&
        value <= std::numeric_limits<int32_t>::max()) {
        return Variant(static_cast<int32_t>(value));
    }
    return Variant(static_cast<double>(value));
}

Variant floating(std::string_view text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes no leading '+', and reads "Infinity" and "NaN" as the server writes them.
    const auto [at, error] = std::from_chars(begin, end, value);
    // A number outside the range of double also sets `error`, and so ends as a type mismatch.
    if (error != std::errc() || at != end) notConvertible(text, "a number");
    return Variant(value);
}

// "2011-03-09 13:30:00+08" and "2011-03-09 13:30:00-03:30": the time as the session shows it.
std::string_view withoutZone(std::string_view text) {
    const auto sign = text.find_last_of("+-");
    // A sign before index 10 belongs to the date: in "2011-03-09 13:30:00" the last '-' is at
    // index 7 and the text is kept whole. In the first example above the '+' is at index 19, so
    // the first 19 characters remain.
    if (sign == std::string_view::npos || sign < 10) return text;
    return text.substr(0, sign);
}

}  // namespace

// Dates and timestamps without a zone share a kind because Date::parse reads both; only the type
// with a zone needs its ending cut off first.
ColumnKind columnKind(Oid type) {
    switch (type) {
        case kBool:
            return ColumnKind::Boolean;
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid:
            return ColumnKind::Integer;
        case kFloat4:
        case kFloat8:
            return ColumnKind::Double;
        case kNumeric:
            return ColumnKind::Currency;
        case kDate:
        case kTimestamp:
            return ColumnKind::Date;
        case kTimestampWithZone:
            return ColumnKind::DateWithZone;
        case kVoid:
            return ColumnKind::Nothing;
        default:
            return ColumnKind::Text;
    }
}

Variant readValue(std::string_view text, ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Boolean:
            if (text == "t") return Variant(true);
            if (text == "f") return Variant(false);
            // Does not return, so control cannot run on into the integer case.
            notConvertible(text, "a yes/no value");
        case ColumnKind::Integer:
            return integer(text);
        case ColumnKind::Double:
            return floating(text);
        case ColumnKind::Currency:
            return Variant(Currency::parse(text));
        case ColumnKind::Date:
            return Variant(Date::parse(text));
        case ColumnKind::DateWithZone:
            return Variant(Date::parse(withoutZone(text)));
        // Reached when a void column stands beside others; a lone one is already dropped by
        // PostgresqlSession::table().
        case ColumnKind::Nothing:
            return Variant::null();
        case ColumnKind::Text:
            break;
    }
    return Variant(std::string(text));
}

}  // namespace halvoran::db::postgresql
