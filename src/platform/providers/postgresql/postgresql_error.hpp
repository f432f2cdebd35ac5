// The server's and libpq's failures as the library's errors: the SQLSTATE and the primary
// message, on one line, with the connection's password never shown.
#pragma once

#include <string>
#include <string_view>

#include <libpq-fe.h>

#include <halvoran/platform/error.hpp>

namespace halvoran::db::postgresql {

// The source of every error that the database server's provider raises.
inline constexpr const char* kSource = "PostgreSQL";

// A message on one line: line breaks and tabs become blanks, trailing blanks go, and every
// occurrence of `secret` (when not empty) becomes "****".
std::string scrubbed(std::string_view message, const std::string& secret);

// The error of a failed command: "PostgreSQL error <SQLSTATE>: <message> in procedure <name>".
// 57014 (a statement time-out or cancel) is errc::Timeout; a connection that the failure left
// broken is errc::ConnectionLost; everything else errc::EngineError. `result` may be null.
Error commandError(PGconn* connection, const PGresult* result, std::string_view procedure,
                   const std::string& secret);

// errc::ConnectionLost for a connection that is no longer usable.
Error connectionLost(PGconn* connection, std::string_view procedure, const std::string& secret);

// The SQLSTATE of a failed result ("" when libpq itself failed).
std::string sqlState(const PGresult* result);

}  // namespace halvoran::db::postgresql
