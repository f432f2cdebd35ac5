// How a result column's text becomes a Variant: by the column's type, so that the same
// procedure result converts as it does on the embedded engine (numeric is currency, double
// precision a double, integers 32-bit when they fit, boolean yes/no, dates and timestamps
// dates, everything else text).
#pragma once

#include <string_view>

#include <libpq-fe.h>

#include <halvoran/platform/variant.hpp>

namespace halvoran::db::postgresql {

enum class ColumnKind { Boolean, Integer, Double, Currency, Date, DateWithZone, Text, Nothing };

// The kind of a column of type `type` (a pg_type OID). Nothing is the void result of a
// procedure that returns no rows of its own.
ColumnKind columnKind(Oid type);

// The value of the text `text` (the server's text output) of a column of this kind. Fails
// with the library's conversion error when the text does not convert.
Variant readValue(std::string_view text, ColumnKind kind);

}  // namespace halvoran::db::postgresql
