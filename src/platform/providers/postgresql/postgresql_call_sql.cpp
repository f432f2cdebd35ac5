/*
 * Turns procedure and argument names into the text of a SELECT on a server function. The builders
 * quote whatever they get, so names must have gone through functionName or argumentName first,
 * with an empty result turned away. They write placeholders only; the values travel separately, in
 * the same order.
 */
#include "platform/providers/postgresql/postgresql_call_sql.hpp"

#include <algorithm>

#include "platform/ascii_case.hpp"

namespace halvoran::db::postgresql {
namespace {

bool isIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isIdentifierChar(char c) {
    return isIdentifierStart(c) || (c >= '0' && c <= '9');
}

std::string lowerIdentifier(std::string_view name) {
    if (name.empty() || !isIdentifierStart(name.front()) ||
        !std::all_of(name.begin(), name.end(), isIdentifierChar)) {
        return {};
    }
    return detail::lowerAscii(name);
}

std::string quoted(const std::string& identifier) {
    // Quotes inside the name are not doubled; lowerIdentifier lets none through.
    return '"' + identifier + '"';
}

std::string parameter(std::size_t index) {
    return "$" + std::to_string(index + 1);
}

}  // namespace

std::string functionName(std::string_view procedure) {
    return lowerIdentifier(procedure);
}

std::string argumentName(std::string_view parameter) {
    // Only one @ is dropped, so "@@x" gives "".
    if (!parameter.empty() && parameter.front() == '@') parameter.remove_prefix(1);
    return lowerIdentifier(parameter);
}

std::string positionalCall(const std::string& function, std::size_t arguments) {
    std::string sql = "SELECT * FROM " + quoted(function) + "(";
    // 100 arguments still go one by one; 101 become a single array.
    const bool asArray = arguments > kMostFunctionArguments;
    if (asArray) sql += "VARIADIC ARRAY[";
    for (std::size_t k = 0; k < arguments; ++k) {
        if (k > 0) sql += ", ";
        sql += parameter(k);
    }
    // The cast makes every element text, whatever the function's own parameter types.
    if (asArray) sql += "]::text[]";
    return sql + ")";
}

std::string namedCall(const std::string& function, const std::vector<std::string>& names) {
    std::string sql = "SELECT * FROM " + quoted(function) + "(";
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) sql += ", ";
        sql += quoted(names[k]) + " => " + parameter(k);
    }
    return sql + ")";
}

}  // namespace halvoran::db::postgresql
