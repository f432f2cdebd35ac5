/*
 * Turns platform values into JSON scalars and renders a finished JSON document as JSON or as
 * aligned text. resultRows collects a result set through cell, money and date into a
 * columns-and-rows object. emit then dumps the document or passes it to a text view; the default,
 * printDocument, chooses a layout from the document's shape, and printObject calls itself for
 * nested objects. Tables end in printTable, and the layouts here write through line, which indents
 * and trims. No state is kept between calls.
 */
#include "output.hpp"

#include <algorithm>
#include <cctype>
#include <ostream>

#include <halvoran/platform/error.hpp>

namespace cli {
namespace {

using halvoran::Variant;

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t width(const std::string& text) {
    // For example "ñ" is the bytes C3 B1: masked with C0 they give C0 and 80, so only the first is
    // counted and the width is 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Accepts one leading minus, digits and at most one point, with at least one digit, so "-" and "."
// are refused. "2011-03-01" fails at its first hyphen, because a minus counts only at index 0, and
// dates therefore stay left-aligned in tables.
bool numeric(const std::string& text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            digit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool scalar(const Json& value) {
    return !value.is_object() && !value.is_array();
}

// An empty array passes too, since all_of holds for no elements; that is how it reaches
// printRecords and its "(none)".
bool records(const Json& value) {
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_object(); });
}

bool objectOfScalars(const Json& value) {
    return value.is_object() &&
           std::all_of(value.begin(), value.end(), [](const Json& v) { return scalar(v); });
}

// Members that are all objects of scalars with the same keys: the rows of one table.
bool sameShape(const Json& members) {
    // A lone member is no table; printObject gives it a titled section instead.
    if (members.size() < 2) return false;
    const Json& first = *members.begin();
    return std::all_of(members.begin(), members.end(), [&](const Json& v) {
        // Equal sizes must be checked before the walk below, which advances a without testing for
        // its end. Keys are compared by position, and ordered_json keeps insertion order, so {a,
        // b} and {b, a} count as different shapes.
        if (!objectOfScalars(v) || v.empty() || v.size() != first.size()) return false;
        auto a = v.begin();
        for (auto b = first.begin(); b != first.end(); ++a, ++b)
            if (a.key() != b.key()) return false;
        return true;
    });
}

// A field's value: a scalar, or the scalars of an array joined.
bool fieldLike(const Json& value) {
    // An empty array is deliberately not a field: printObject then treats it as a nested member
    // and prints its title with "(none)" below.
    return scalar(value) ||
           (value.is_array() && !value.empty() &&
            std::all_of(value.begin(), value.end(), [](const Json& v) { return scalar(v); }));
}

std::string fieldText(const Json& value) {
    if (scalar(value)) return displayText(value);
    std::string out;
    for (const auto& v : value) out += (out.empty() ? "" : ", ") + displayText(v);
    return out;
}

std::string title(std::string key) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char for
    // bytes above 7F.
    if (!key.empty()) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return key;
}

void line(std::ostream& out, int indent, const std::string& text) {
    // Padding after the last left-aligned cell would leave trailing spaces, so they are removed; a
    // text of spaces alone becomes an empty line.
    std::string full = std::string(static_cast<std::size_t>(indent), ' ') + text;
    while (!full.empty() && full.back() == ' ') full.pop_back();
    out << full << '\n';
}

// Collects the union of the keys in order of first appearance: objects with keys (a, b) and (a, c)
// give a, b, c. The linear search keeps that order, which becomes the column order.
std::vector<std::string> keysOf(const Json& objects) {
    std::vector<std::string> keys;
    for (const auto& object : objects)
        for (const auto& [key, value] : object.items())
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    return keys;
}

void printRecords(std::ostream& out, const Json& list, int indent) {
    if (list.empty()) {
        line(out, indent, "(none)");
        return;
    }
    const auto header = keysOf(list);
    std::vector<std::vector<std::string>> rows;
    for (const auto& object : list) {
        // A key this object lacks gives an empty cell, while a key holding null gives "-", so the
        // two stay distinguishable. An array cell is joined with commas by fieldText.
        std::vector<std::string> row;
        for (const auto& key : header)
            row.push_back(object.contains(key) ? fieldText(object.at(key)) : "");
        rows.push_back(std::move(row));
    }
    printTable(out, header, rows, indent);
}

// The document of resultRows().
bool resultRowsDocument(const Json& object) {
    // The const operator[] must not be given a missing key, so both contains tests have to come
    // first.
    return object.size() == 2 && object.contains("columns") && object.contains("rows") &&
           object["columns"].is_array() && object["rows"].is_array();
}

// Prints in two stages: first the field-like members as aligned lines, then the rest, either as
// one table when their shapes match or as titled sections. Fields therefore come before nested
// members whatever their order in the document.
void printObject(std::ostream& out, const Json& object, int indent) {
    if (resultRowsDocument(object)) {
        printRows(out, object, indent);
        return;
    }
    // Only field-like keys set the width, so a long section name does not push the values right.
    // With keys "id" and "amount" the width is 6; "id" gets 6 - 2 + 2 = 6 spaces and both values
    // start at column 8.
    std::size_t labelWidth = 0;
    for (const auto& [key, value] : object.items())
        if (fieldLike(value)) labelWidth = std::max(labelWidth, width(key));
    for (const auto& [key, value] : object.items())
        if (fieldLike(value))
            line(out, indent,
                 title(key) + std::string(labelWidth - width(key) + 2, ' ') + fieldText(value));

    Json nested = Json::object();
    for (const auto& [key, value] : object.items())
        if (!fieldLike(value)) nested[key] = value;
    if (nested.empty()) return;

    if (sameShape(nested)) {
        // The first column holds the member names and has an empty heading, so each row starts
        // with a name and then follows keys.
        std::vector<std::string> header{""};
        const auto keys = keysOf(nested);
        header.insert(header.end(), keys.begin(), keys.end());
        std::vector<std::vector<std::string>> rows;
        for (const auto& [name, member] : nested.items()) {
            std::vector<std::string> row{name};
            for (const auto& key : keys)
                row.push_back(member.contains(key) ? displayText(member.at(key)) : "");
            rows.push_back(std::move(row));
        }
        printTable(out, header, rows, indent);
        return;
    }
    for (const auto& [key, value] : nested.items()) {
        line(out, indent, title(key));
        if (records(value)) {
            printRecords(out, value, indent + 2);
        } else if (value.is_object()) {
            printObject(out, value, indent + 2);
        } else {
            // What arrives here is a non-empty array that is neither all scalars nor all objects,
            // such as [1,{"a":2}]; it is shown as compact JSON.
            line(out, indent + 2, value.dump());
        }
    }
}

}  // namespace

// The amount goes out as a string because a JSON number could be rounded by a reader that stores
// it as a double.
Json money(halvoran::Currency amount) {
    return amount.toText();
}

// When fromDouble throws a halvoran::Error, the number is still written as general decimal text,
// so the member is a string on either path.
Json money(double amount) {
    try {
        return halvoran::Currency::fromDouble(amount).toText();
    } catch (const halvoran::Error&) {
        return halvoran::text::generalDecimal(amount);
    }
}

Json date(halvoran::Date value) {
    if (value.value() == 0.0) return nullptr;
    return value.isoText();
}

Json cell(const Variant& value) {
    switch (value.type()) {
        case Variant::Type::Empty:
        case Variant::Type::Null:
            return nullptr;
        case Variant::Type::Boolean:
            return value.toBool();
        case Variant::Type::Integer:
        case Variant::Type::Long:
            return value.toLong();
        case Variant::Type::Double:
            return value.toDouble();
        case Variant::Type::Currency:
            return money(value.toCurrency());
        case Variant::Type::Date:
            return date(value.toDate());
        case Variant::Type::Text:
            return value.toText();
    }
    // Reached only by a type the switch does not list. Without a default label, compilers can warn
    // when a new enumerator is not handled.
    return value.toText();
}

// Walks the cursor from the first row to the end and does not put it back. Fields that share a
// name share one key in a row, so the later value replaces the earlier one, though columns lists
// the name twice.
Json resultRows(halvoran::db::ResultSet& rows) {
    Json columns = Json::array();
    for (int32_t i = 0; i < rows.fieldCount(); ++i) columns.push_back(rows.fieldName(i));
    Json list = Json::array();
    // With no records the cursor is not moved; the document still carries the column names beside
    // an empty list.
    if (rows.RecordCount() > 0) {
        for (rows.MoveFirst(); !rows.atEnd(); rows.MoveNext()) {
            Json row = Json::object();
            for (int32_t i = 0; i < rows.fieldCount(); ++i)
                row[rows.fieldName(i)] = cell(rows.field(i).value());
            list.push_back(std::move(row));
        }
    }
    // resultRowsDocument recognises exactly these two keys, so renaming one or adding a third
    // changes how printObject shows the document.
    return Json{{"columns", columns}, {"rows", list}};
}

std::string displayText(const Json& value) {
    if (value.is_null()) return "-";
    if (value.is_boolean()) return value.get<bool>() ? "yes" : "no";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_float()) return halvoran::text::generalDecimal(value.get<double>());
    return value.dump();
}

// Measures every column first, then prints header, rule and rows with the same widths. The header
// fixes the column count: extra cells in a row are ignored and missing ones count as empty.
void printTable(std::ostream& out, const std::vector<std::string>& header,
                const std::vector<std::vector<std::string>>& rows, int indent) {
    const std::size_t columns = header.size();
    std::vector<std::size_t> widths(columns);
    std::vector<bool> right(columns, false);
    for (std::size_t c = 0; c < columns; ++c) {
        widths[c] = width(header[c]);
        bool anyNumber = false, allNumbers = true;
        for (const auto& row : rows) {
            const std::string& text = c < row.size() ? row[c] : std::string();
            widths[c] = std::max(widths[c], width(text));
            // Blank cells and the "-" of null say nothing about alignment, so a column of "12",
            // "-" and "3.5" is still right-aligned.
            if (text.empty() || text == "-") continue;
            if (numeric(text)) {
                anyNumber = true;
            } else {
                allNumbers = false;
            }
        }
        // anyNumber keeps a column with only blanks or "-" on the left, where allNumbers would
        // still be true.
        right[c] = anyNumber && allNumbers;
    }
    auto render = [&](const std::vector<std::string>& row) {
        std::string text;
        for (std::size_t c = 0; c < columns; ++c) {
            const std::string& value = c < row.size() ? row[c] : std::string();
            // widths[c] is the maximum over the header and all rows, so this subtraction cannot
            // wrap. Using width rather than the byte count keeps accented text in line.
            const std::string pad(widths[c] - width(value), ' ');
            if (c > 0) text += "  ";
            text += right[c] ? pad + value : value + pad;
        }
        line(out, indent, text);
    };
    render(header);
    std::vector<std::string> rule;
    // Each rule cell is as wide as its column, so render adds no padding to it.
    for (std::size_t c = 0; c < columns; ++c) rule.emplace_back(widths[c], '-');
    render(rule);
    for (const auto& row : rows) render(row);
}

// The records test comes first so that an empty array prints "(none)"; in fieldText it would give
// an empty line.
void printDocument(std::ostream& out, const Json& document, int indent) {
    if (records(document)) {
        printRecords(out, document, indent);
    } else if (document.is_object()) {
        printObject(out, document, indent);
    } else {
        line(out, indent, fieldText(document));
    }
}

void printRows(std::ostream& out, const Json& rows, int indent) {
    const auto& list = rows.at("rows");
    if (list.empty()) {
        line(out, indent, "(no rows)");
        return;
    }
    std::vector<std::string> header;
    for (const auto& column : rows.at("columns")) header.push_back(column.get<std::string>());
    std::vector<std::vector<std::string>> table;
    for (const auto& row : list) {
        std::vector<std::string> cells;
        // at throws when a row lacks a listed column; rows built by resultRows hold every column.
        for (const auto& column : header) cells.push_back(displayText(row.at(column)));
        table.push_back(std::move(cells));
    }
    printTable(out, header, table, indent);
}

void emit(std::ostream& out, bool json, const Json& document,
          void (*textView)(std::ostream&, const Json&)) {
    if (json) {
        // The replace handler writes U+FFFD for bytes that are not valid UTF-8, where the default
        // handler would throw and lose the whole output.
        out << document.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    } else if (textView != nullptr) {
        textView(out, document);
    } else {
        printDocument(out, document);
    }
}

}  // namespace cli
