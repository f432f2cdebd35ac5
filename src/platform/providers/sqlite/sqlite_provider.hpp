// The embedded engine: claims databases in SQLite files, their procedures in halvo_procedure.
#pragma once

#include <memory>

#include <halvoran/platform/connection_string.hpp>
#include <halvoran/platform/provider.hpp>

namespace halvoran::db {

// Opens an existing claims database file: "Data Source" (required), "Initial Catalog"
// (default Halvoran), "Mode" (ReadOnly or ReadWrite). Fails with errc::ConnectionFailed when
// the file is missing or is not a claims database.
std::unique_ptr<Session> openSqliteSession(const ConnectionString& connection);

// Registers openSqliteSession as the provider "SQLite".
void registerSqliteProvider();

}  // namespace halvoran::db
