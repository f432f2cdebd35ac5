// One column value of the current row; its conversions name the column when they fail.
#pragma once

#include <string>

#include <halvoran/platform/variant.hpp>

namespace halvoran::db {

class Field {
public:
    Field(std::string name, Variant value) : name_(std::move(name)), value_(std::move(value)) {}

    const std::string& name() const { return name_; }
    const Variant& value() const { return value_; }
    operator const Variant&() const { return value_; }
    bool isNull() const { return value_.isNull(); }

    std::string toText() const;
    bool toBool() const;
    int16_t toInteger() const;
    int32_t toLong() const;
    double toDouble() const;
    Currency toCurrency() const;
    Date toDate() const;

private:
    std::string name_;
    Variant value_;
    // Declared after value_, which its return type names.
    template <class F>
    auto convert(F&& f) const -> decltype(f(value_));
};

}  // namespace halvoran::db
