// How a result column's value becomes a Variant: by the column's declared type, so that the
// same procedure result converts the same way on every engine.
#pragma once

#include <sqlite3.h>

#include <halvoran/platform/variant.hpp>

namespace halvoran::db::sqlite {

enum class ColumnKind {
    Date,      // DATE, DATETIME, TIMESTAMP, TIME: ISO-8601 text, or a number of days
    Boolean,   // BIT, BOOLEAN: nonzero is yes
    Currency,  // MONEY, CURRENCY: exact amounts
    Double,    // REAL, FLOAT, DOUBLE
    Integer,   // INTEGER and every type naming INT: 32-bit when it fits, else a double
    Stored,    // any other declared type, or none: the stored value's own type
};

// The kind of a column declared with `declaredType` (nullptr for an expression).
ColumnKind columnKind(const char* declaredType);

// The value of `column` in the statement's current row. NULL is always Variant::null().
// Fails with the library's conversion error when the stored value does not convert.
Variant readColumn(sqlite3_stmt* statement, int column, ColumnKind kind);

}  // namespace halvoran::db::sqlite
