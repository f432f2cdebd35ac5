// The database server: claims databases on PostgreSQL, their procedures as SQL functions.
#pragma once

#include <memory>

#include <halvoran/platform/connection_string.hpp>
#include <halvoran/platform/provider.hpp>

namespace halvoran::db {

// Connects to a claims database on a PostgreSQL server: "Host", "Port", "Database" (required),
// "User ID", "Password", "Initial Catalog" (default Halvoran), "Connect Timeout" (seconds,
// default 10, 0 waits without limit). Fails with errc::ConnectionFailed when the server cannot
// be reached, refuses the login, or the database holds no claims procedures.
std::unique_ptr<Session> openPostgresqlSession(const ConnectionString& connection);

// Registers openPostgresqlSession as the provider "PostgreSQL".
void registerPostgresqlProvider();

}  // namespace halvoran::db
