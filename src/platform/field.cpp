/*
 * Converts a column's value to the type the caller asks for. Each accessor hands a lambda to
 * convert, which runs it on the stored Variant. No result is kept, so every call converts afresh.
 */
#include <halvoran/platform/field.hpp>

#include <halvoran/platform/error.hpp>

namespace halvoran::db {

// A failed conversion keeps its number and source; its description names the column.
template <class F>
auto Field::convert(F&& f) const -> decltype(f(value_)) {
    try {
        return f(value_);
    } catch (const Error& e) {
        // A description "x" from column Age leaves as: Column "Age": x. Exceptions of other types
        // pass through unchanged.
        throw Error(e.number(), e.source(), "Column \"" + name_ + "\": " + e.description());
    }
}

std::string Field::toText() const {
    return convert([](const Variant& v) { return v.toText(); });
}

bool Field::toBool() const {
    return convert([](const Variant& v) { return v.toBool(); });
}

int16_t Field::toInteger() const {
    return convert([](const Variant& v) { return v.toInteger(); });
}

int32_t Field::toLong() const {
    return convert([](const Variant& v) { return v.toLong(); });
}

double Field::toDouble() const {
    return convert([](const Variant& v) { return v.toDouble(); });
}

Currency Field::toCurrency() const {
    return convert([](const Variant& v) { return v.toCurrency(); });
}

Date Field::toDate() const {
    return convert([](const Variant& v) { return v.toDate(); });
}

}  // namespace halvoran::db
