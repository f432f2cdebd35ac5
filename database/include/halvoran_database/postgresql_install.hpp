// Installing the reference claims database on a PostgreSQL server, and making and removing
// the databases that hold it. Connection strings are of the library's form
// ("Provider=PostgreSQL;Host=...;Port=...;Database=...;User ID=...;Password=..."); no error
// text shows the password.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvoran::refdb {

// Loads the schema, the procedures and, when asked, the sample data into the existing empty
// database that `connection` names, in one transaction: it installs everything or nothing.
// Refuses a database that already holds tables or functions of its own.
void installPostgresqlDatabase(const std::string& connection, bool withSample);

// Creates the database `name` ([A-Za-z_][A-Za-z0-9_]*) on the server of `adminConnection`,
// whose role may create databases: empty, or a copy of the database `copyOf` (which nobody may
// be connected to meanwhile).
void createPostgresqlDatabase(const std::string& adminConnection, const std::string& name,
                              const std::string& copyOf = {});
// Drops the database `name`, ending any session still connected to it; nothing when it does
// not exist.
void dropPostgresqlDatabase(const std::string& adminConnection, const std::string& name);

// The sample files the server loads, in order: those of the embedded engine
// (sqlite/sample/NAME.sql), each replaced by postgresql/sample/NAME.sql where that exists,
// and the server's own further files.
std::vector<std::string_view> postgresqlSampleFiles();

}  // namespace halvoran::refdb
