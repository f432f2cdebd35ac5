/*
 * Builds the error for an SQLite failure from its result code, the connection's message and, if
 * given, the procedure's name.
 */
#include "platform/providers/sqlite/sqlite_error.hpp"

#include <halvoran/platform/error_numbers.hpp>

namespace halvoran::db::sqlite {

Error engineError(sqlite3* db, int code, std::string_view procedure) {
    // sqlite3_errmsg describes the connection's latest call, so build the error before using the
    // connection again.
    std::string description = "SQLite error " + std::to_string(code) + " (" + sqlite3_errstr(code) +
                              "): " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    if (!procedure.empty()) {
        description += " in procedure ";
        description += procedure;
    }
    return Error(errc::EngineError, kSource, std::move(description));
}

}  // namespace halvoran::db::sqlite
