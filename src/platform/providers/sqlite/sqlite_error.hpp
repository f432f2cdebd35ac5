// The engine's failures as the library's errors.
#pragma once

#include <string>
#include <string_view>

#include <sqlite3.h>

#include <halvoran/platform/error.hpp>

namespace halvoran::db::sqlite {

// The source of every error that the embedded engine raises.
inline constexpr const char* kSource = "SQLite";

// errc::EngineError: "SQLite error <code> (<code's text>): <message> in procedure <name>",
// from the connection's latest failure. A constraint or RAISE() message arrives unchanged.
Error engineError(sqlite3* db, int code, std::string_view procedure = {});

}  // namespace halvoran::db::sqlite
