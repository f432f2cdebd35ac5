// Installing the reference claims database: its schema, procedures and sample data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvoran::refdb {

// A stored procedure as its file gives it: the name, the parameters in call order, the body.
struct ProcedureSource {
    std::string name;
    std::string parameters;  // "@strIdNum,@strKind"
    std::string body;
};

// Reads a procedure file: "-- parameters: @a, @b" (or none) among its leading comment lines,
// then the body. The name is the file's name without ".sql".
ProcedureSource readProcedure(std::string_view path, std::string_view text);

// The files of one engine's folder and group ("sqlite", "schema"), in path order.
std::vector<std::string_view> sqlFiles(std::string_view engine, std::string_view group);

// Creates a new SQLite claims database file; refuses a file that already exists.
void createSqliteDatabase(const std::string& path, bool withSample);

}  // namespace halvoran::refdb
