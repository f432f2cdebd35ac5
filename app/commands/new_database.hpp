// A new reference claims database (schema, procedures, optionally the sample data) where a
// connection string points: an SQLite file the tool creates, or an existing empty PostgreSQL
// database it fills. init and demo make their databases with it.
#pragma once

#include <cstddef>
#include <string>

namespace cli {

struct NewDatabase {
    std::string provider;    // "SQLite" or "PostgreSQL"
    std::string location;    // the SQLite file, or the name of the PostgreSQL database
    std::string connection;  // the connection string that opens it, password included
    std::string shown;       // the same with any password as ****, for output
    std::size_t procedures = 0;
    bool sample = false;
};

// Creates the SQLite database file `file`; refuses a file that exists.
NewDatabase createSqliteFile(const std::string& file, bool sample);

// The database that `connection` names: Provider=SQLite (also when no Provider is given)
// creates its Data Source, which must not exist; Provider=PostgreSQL installs into its
// Database, which must exist and be empty. No failure shows the password.
NewDatabase installDatabase(const std::string& connection, bool sample);

}  // namespace cli
