/*
 * Converts SQLite values, whose type can differ from row to row, into Variants that follow the
 * column's declaration. columnKind sorts a declared type once per result column; readColumn then
 * combines that kind with the storage type of each value. Numbers are read directly where the kind
 * allows, and text or blobs go through the value types' own parsing, whose errors reach the
 * caller.
 */
#include "platform/providers/sqlite/sqlite_types.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/providers/sqlite/sqlite_error.hpp"

namespace halvoran::db::sqlite {
namespace {

std::string upperCase(const char* text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The stored bytes of a TEXT or BLOB value.
std::string storedText(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_BLOB) {
        const void* bytes = sqlite3_column_blob(statement, column);
        const int size = sqlite3_column_bytes(statement, column);
        if (bytes == nullptr || size <= 0) return {};
        return std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    }
    // Text before length: the call may convert the value to UTF-8, and the size must be that of
    // the converted form.
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    if (text == nullptr || size <= 0) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

Variant integerValue(sqlite3_int64 value) {
    // 2147483647 stays an integer, while 2147483648 becomes a double; beyond 2^53 a double can no
    // longer hold every whole number, so large values may be rounded.
    if (value >= std::numeric_limits<int32_t>::min() &&
        value <= std::numeric_limits<int32_t>::max()) {
        return Variant(static_cast<int32_t>(value));
    }
    return Variant(static_cast<double>(value));
}

// A number read from an integer column: whole numbers in range stay integers.
Variant wholeOrDouble(double value) {
    // The range is tested before the cast because converting an out-of-range double to int32_t is
    // undefined. So 3.0 gives the integer 3, while 3.5, 3000000000.0 and infinities stay doubles.
    if (std::isfinite(value) && value == std::trunc(value) &&
        value >= std::numeric_limits<int32_t>::min() &&
        value <= std::numeric_limits<int32_t>::max()) {
        return Variant(static_cast<int32_t>(value));
    }
    return Variant(value);
}

Currency wholeAmount(sqlite3_int64 value) {
    int64_t raw = 0;
    // Scales in 64-bit integers, so the amount stays exact; a product that does not fit is
    // reported instead of wrapping.
    if (__builtin_mul_overflow(static_cast<int64_t>(value), Currency::Scale, &raw)) {
        throw Error(
            errc::Overflow, kSource,
            "Overflow: the amount " + std::to_string(value) + " is outside the range of currency");
    }
    return Currency::fromRaw(raw);
}

}  // namespace

// Matches parts of the name in any case, and the first match wins, so the order of the tests
// matters. "FLOATING POINT" contains both FLOA and INT and is a Double because INT is tested last;
// "VARCHAR(20)" matches nothing and is Stored.
ColumnKind columnKind(const char* declaredType) {
    if (declaredType == nullptr) return ColumnKind::Stored;
    const std::string type = upperCase(declaredType);
    if (contains(type, "DATE") || contains(type, "TIME")) return ColumnKind::Date;
    if (contains(type, "BIT") || contains(type, "BOOL")) return ColumnKind::Boolean;
    if (contains(type, "MONEY") || contains(type, "CURRENCY")) return ColumnKind::Currency;
    if (contains(type, "REAL") || contains(type, "FLOA") || contains(type, "DOUB")) {
        return ColumnKind::Double;
    }
    if (contains(type, "INT")) return ColumnKind::Integer;
    return ColumnKind::Stored;
}

Variant readColumn(sqlite3_stmt* statement, int column, ColumnKind kind) {
    // Read before any value is fetched, since fetching may convert the value and leave its
    // reported type undefined.
    const int stored = sqlite3_column_type(statement, column);
    if (stored == SQLITE_NULL) return Variant::null();
    const bool isNumber = stored == SQLITE_INTEGER || stored == SQLITE_FLOAT;

    switch (kind) {
        case ColumnKind::Date:
            if (isNumber) return Variant(Date(sqlite3_column_double(statement, column)));
            return Variant(Date::parse(storedText(statement, column)));
        case ColumnKind::Boolean:
            if (stored == SQLITE_INTEGER)
                return Variant(sqlite3_column_int64(statement, column) != 0);
            if (stored == SQLITE_FLOAT)
                return Variant(sqlite3_column_double(statement, column) != 0.0);
            return Variant(Variant(storedText(statement, column)).toBool());
        case ColumnKind::Currency:
            // Whole amounts skip the double path, which would lose digits in large values.
            if (stored == SQLITE_INTEGER) {
                return Variant(wholeAmount(sqlite3_column_int64(statement, column)));
            }
            if (stored == SQLITE_FLOAT) {
                return Variant(Currency::fromDouble(sqlite3_column_double(statement, column)));
            }
            return Variant(Currency::parse(storedText(statement, column)));
        case ColumnKind::Double:
            if (isNumber) return Variant(sqlite3_column_double(statement, column));
            return Variant(Variant(storedText(statement, column)).toDouble());
        case ColumnKind::Integer:
            if (stored == SQLITE_INTEGER)
                return integerValue(sqlite3_column_int64(statement, column));
            if (stored == SQLITE_FLOAT)
                return wholeOrDouble(sqlite3_column_double(statement, column));
            // Text in an integer column takes the same rule as a real: "42" becomes the integer
            // 42, "4.5" a double.
            return wholeOrDouble(Variant(storedText(statement, column)).toDouble());
        case ColumnKind::Stored:
            break;
    }
    // Reached only for Stored columns. NULL has already returned, so the default case covers text
    // and blobs.
    switch (stored) {
        case SQLITE_INTEGER:
            return integerValue(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return Variant(sqlite3_column_double(statement, column));
        default:
            return Variant(storedText(statement, column));
    }
}

}  // namespace halvoran::db::sqlite
