// The SQL that runs a procedure on the server: a query of the procedure's function, lower-cased,
// with every argument a parameter ($1, $2...). Names are checked against
// [A-Za-z_][A-Za-z0-9_]* and quoted, so nothing of a call text reaches the SQL but them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace halvoran::db::postgresql {

// The most arguments a server function takes (the server's FUNC_MAX_ARGS).
inline constexpr std::size_t kMostFunctionArguments = 100;

// "halvo_patientinfo" for "Halvo_PatientInfo"; "" when the name is not an identifier.
std::string functionName(std::string_view procedure);
// "stridnum" for "@strIdNum" or "strIdNum"; "" when the name is not an identifier.
std::string argumentName(std::string_view parameter);

// SELECT * FROM "halvo_patientinfo"($1). A call of more arguments than a function may take
// passes them as one array: SELECT * FROM "halvo_savepostedata"(VARIADIC ARRAY[$1, ...]::text[]).
std::string positionalCall(const std::string& function, std::size_t arguments);
// SELECT * FROM "halvo_createtemptable"("stridnum" => $1, "struserid" => $2)
std::string namedCall(const std::string& function, const std::vector<std::string>& names);

}  // namespace halvoran::db::postgresql
