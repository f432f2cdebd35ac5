// Opening a claims database: an existing file (never a new empty one) that holds the
// procedures table, with foreign keys on and the procedures' SQL functions registered.
#include <filesystem>
#include <string>
#include <system_error>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/providers/sqlite/sqlite_error.hpp"
#include "platform/providers/sqlite/sqlite_functions.hpp"
#include "platform/providers/sqlite/sqlite_handles.hpp"
#include "platform/providers/sqlite/sqlite_procedure.hpp"
#include "platform/providers/sqlite/sqlite_provider.hpp"
#include "platform/providers/sqlite/sqlite_session.hpp"

namespace halvoran::db {
namespace {

using sqlite::kSource;

// The library's command time-out until the connection sets its own.
constexpr int kDefaultCommandTimeout = 120;

[[noreturn]] void cannotOpen(const std::string& path, const std::string& reason) {
    throw Error(errc::ConnectionFailed, kSource,
                "Cannot open the claims database \"" + path + "\": " + reason);
}

int openFlags(const ConnectionString& connection) {
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use one
    // connection at the same time. EXRESCODE asks for extended result codes from the open call
    // onwards.
    const int common = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    const auto mode = connection.get("Mode");
    // A missing or empty Mode means ReadWrite. No branch adds SQLITE_OPEN_CREATE, which is what
    // keeps a mistyped path from creating a new file.
    if (!mode || mode->empty() || sqlite::equalIgnoringCase(*mode, "ReadWrite")) {
        return common | SQLITE_OPEN_READWRITE;
    }
    if (sqlite::equalIgnoringCase(*mode, "ReadOnly")) return common | SQLITE_OPEN_READONLY;
    throw Error(
        errc::BadConnectionString, kSource,
        "The connection string's Mode must be ReadOnly or ReadWrite, not \"" + *mode + "\"");
}

// Whether the database holds halvo_procedure; reading the schema is also the first read of
// the file, where a file that is not an SQLite database shows.
bool hasProcedureTable(sqlite3* db, const std::string& path) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                "name = 'halvo_procedure' COLLATE NOCASE",
                                -1, &raw, nullptr);
    // Takes ownership before the checks, so the statement is also finalized when cannotOpen()
    // throws.
    sqlite::StatementHandle statement(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement.get());
    // count(*) gives exactly one row, so anything but SQLITE_ROW is a failure, be it from
    // preparing or from stepping.
    if (rc != SQLITE_ROW) cannotOpen(path, sqlite3_errmsg(db));
    return sqlite3_column_int(statement.get(), 0) > 0;
}

}  // namespace

std::unique_ptr<Session> openSqliteSession(const ConnectionString& connection) {
    const auto path = connection.get("Data Source");
    if (!path || path->empty()) {
        throw Error(errc::BadConnectionString, kSource,
                    "The connection string names no Data Source: the claims database file is "
                    "required");
    }
    // An Initial Catalog that is present but empty gets the default too.
    std::string catalog = connection.get("Initial Catalog", "");
    if (catalog.empty()) catalog = "Halvoran";
    const int flags = openFlags(connection);

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path->c_str(), &raw, flags, nullptr);
    // SQLite can hand back a connection even when opening fails, and it must still be closed; the
    // handle therefore takes it before `rc` is looked at.
    sqlite::DatabaseHandle db(raw);
    if (rc != SQLITE_OK) {
        std::error_code ignored;
        // SQLite reports a missing file only as one it is unable to open, so the path is checked
        // for a clearer reason. The error_code overload keeps this check from throwing an error of
        // its own.
        if (!std::filesystem::exists(*path, ignored)) cannotOpen(*path, "no such file");
        // Without a connection there is no message to ask for, and the text of the code is used.
        cannotOpen(*path, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc));
    }
    sqlite3_extended_result_codes(db.get(), 1);
    // In milliseconds: a locked database is retried for up to 120000 ms before the call fails as
    // busy.
    sqlite3_busy_timeout(db.get(), kDefaultCommandTimeout * 1000);

    if (!hasProcedureTable(db.get(), *path)) {
        throw Error(
            errc::ConnectionFailed, kSource,
            "The file \"" + *path + "\" is not a claims database: it has no halvo_procedure table");
    }
    // SQLite keeps this setting per connection and commonly starts with it off, so it has to be
    // set at each opening.
    if (sqlite3_exec(db.get(), "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        cannotOpen(*path, sqlite3_errmsg(db.get()));
    }
    // SQLite resolves function names when it prepares a statement, so this must come before any
    // procedure body is prepared.
    const int registered = sqlite::registerFunctions(db.get());
    if (registered != SQLITE_OK) throw sqlite::engineError(db.get(), registered);

    return std::make_unique<sqlite::SqliteSession>(std::move(db), std::move(catalog));
}

}  // namespace halvoran::db
