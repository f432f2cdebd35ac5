// A value of any of the library's types, or empty, or null; converts with clear errors.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <halvoran/platform/currency.hpp>
#include <halvoran/platform/date.hpp>

namespace halvoran {

class Variant {
public:
    enum class Type { Empty, Null, Boolean, Integer, Long, Double, Currency, Date, Text };

    Variant() = default;
    static Variant null();
    Variant(bool v) : value_(v) {}
    Variant(int16_t v) : value_(v) {}
    Variant(int32_t v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(halvoran::Currency v) : value_(v) {}
    Variant(halvoran::Date v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}

    Type type() const;
    const char* typeName() const;
    bool isNull() const { return type() == Type::Null; }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNumeric() const;  // a number type, or text that reads as a number

    // Each conversion fails with an Error (null, does not convert, out of range).
    std::string toText() const;
    bool toBool() const;
    int16_t toInteger() const;
    int32_t toLong() const;
    double toDouble() const;
    halvoran::Currency toCurrency() const;
    halvoran::Date toDate() const;

    bool operator==(const Variant& other) const = default;

private:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    using Storage = std::variant<std::monostate, NullTag, bool, int16_t, int32_t, double,
                                 halvoran::Currency, halvoran::Date, std::string>;
    explicit Variant(Storage s) : value_(std::move(s)) {}
    Storage value_;
};

// Text forms shared by call texts and conversions.
namespace text {
// Rounded to 15 significant digits, no trailing zeros, no exponent for |x| in [1e-15, 1e20).
std::string generalDecimal(double value);
// A whole number, with a minus sign when negative.
std::string integer(int64_t value);
}  // namespace text

}  // namespace halvoran
