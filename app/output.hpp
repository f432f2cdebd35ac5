// What a command prints. Every command builds one document (JSON); --json prints it as is,
// and the text view prints the same document as fields and tables, so both carry the same
// values. Amounts are exact decimal texts ("1262.75"), dates ISO texts ("2011-03-01", with
// " hh:mm:ss" when not midnight), a date not set (the zero date) null, flags booleans.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <halvoran/platform/currency.hpp>
#include <halvoran/platform/date.hpp>
#include <halvoran/platform/result_set.hpp>
#include <halvoran/platform/variant.hpp>

namespace cli {

using Json = nlohmann::ordered_json;

// Document values.
Json money(halvoran::Currency amount);
Json money(double amount);  // to the nearest ten-thousandth, as the currency it stands for
Json date(halvoran::Date value);
Json cell(const halvoran::Variant& value);  // one value of a procedure's result

// The rows of an open result set: {"columns": [...], "rows": [{column: value}, ...]}.
Json resultRows(halvoran::db::ResultSet& rows);

// A scalar of a document as the text view shows it: null "-", flags "yes"/"no".
std::string displayText(const Json& value);

// A table with a header line; columns whose values are all numbers are aligned right.
void printTable(std::ostream& out, const std::vector<std::string>& header,
                const std::vector<std::vector<std::string>>& rows, int indent);

// The text view of a document: scalar members as aligned fields; an array of objects as a
// table; objects whose members are all objects of scalars as one table with a row per
// member; other objects as titled sections, indented.
void printDocument(std::ostream& out, const Json& document, int indent = 0);

// The text view of resultRows(): the table, or "(no rows)".
void printRows(std::ostream& out, const Json& rows, int indent = 0);

// Prints the document in the chosen form: JSON, or the text view (the given one, or
// printDocument when none is given).
void emit(std::ostream& out, bool json, const Json& document,
          void (*textView)(std::ostream&, const Json&) = nullptr);

}  // namespace cli
