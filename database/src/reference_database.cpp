/*
 * Builds a new SQLite database from SQL scripts compiled into the program. The scripts are picked
 * by path prefix, as engine/group/, and run in the order embeddedFiles() lists them. Schema
 * scripts are executed as they stand, while procedure scripts are split into name, parameters and
 * body and stored as rows of halvo_procedure. Everything happens in one transaction on a file that
 * must not exist beforehand, and a failure during installation deletes that file before the
 * exception goes on.
 */
#include "halvoran_database/reference_database.hpp"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "halvoran_database/embedded_files.hpp"

namespace halvoran::refdb {
namespace {

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // Text of blanks alone has no first character to cut from, so it gives an empty string.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

struct DbCloser {
    // The v2 close accepts a connection that still has unfinalized statements and defers the real
    // close until they are gone.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

void exec(sqlite3* db, const std::string& sql, std::string_view what) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite allocates the message, so it is copied into text and freed before the throw.
        std::string text = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw std::runtime_error("Installing " + std::string(what) + ": " + text);
    }
}

}  // namespace

// Reads the header line by line and takes the body from the first line that is neither blank nor a
// "--" comment. The name is the last path segment without ".sql", so "sqlite/procedures/Foo.sql"
// gives "Foo".
ProcedureSource readProcedure(std::string_view path, std::string_view text) {
    ProcedureSource p;
    const auto slash = path.find_last_of('/');
    auto file = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    if (file.size() > 4 && file.substr(file.size() - 4) == ".sql") file.remove_suffix(4);
    p.name = std::string(file);

    size_t pos = 0;
    while (pos < text.size()) {
        // The last line may lack a newline; find then returns npos and the minimum clamps it to
        // the end of the text.
        const auto end = std::min(text.find('\n', pos), text.size());
        const auto line = trimmed(text.substr(pos, end - pos));
        if (!line.empty() && line.rfind("--", 0) != 0) break;
        constexpr std::string_view key = "-- parameters:";
        if (line.rfind(key, 0) == 0) {
            std::string list;
            for (char c : line.substr(key.size()))
                if (c != ' ' && c != '\t') list += c;
            // Blanks are already gone here, so "-- parameters: a, b" is stored as "a,b", and
            // "(none)" leaves the field as it was.
            if (list != "(none)") p.parameters = list;
        }
        pos = end + 1;
    }
    // A text that is all header leaves pos at or past the end, where substr could throw, so the
    // body is empty.
    p.body = pos < text.size() ? trimmed(text.substr(pos)) : std::string();
    return p;
}

std::vector<std::string_view> sqlFiles(std::string_view engine, std::string_view group) {
    // The closing slash keeps a group from matching a longer one: "sqlite/schema/" does not match
    // "sqlite/schema2/".
    const std::string prefix = std::string(engine) + "/" + std::string(group) + "/";
    std::vector<std::string_view> out;
    for (const auto& f : embeddedFiles())
        if (f.path.substr(0, prefix.size()) == prefix) out.push_back(f.path);
    return out;
}

static std::string_view fileText(std::string_view path) {
    for (const auto& f : embeddedFiles())
        if (f.path == path) return f.text;
    throw std::runtime_error("No embedded file " + std::string(path));
}

void createSqliteDatabase(const std::string& path, bool withSample) {
    if (std::filesystem::exists(path))
        throw std::runtime_error("Refusing to overwrite the existing file \"" + path + "\"");
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when opening fails, so it is owned before rc is
    // tested.
    DbHandle db(raw);
    if (rc != SQLITE_OK)
        throw std::runtime_error("Cannot create \"" + path +
                                 "\": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    try {
        // The scripts run inside this transaction, so none of them may issue its own BEGIN.
        exec(db.get(), "BEGIN", "the database");
        for (auto file : sqlFiles("sqlite", "schema"))
            exec(db.get(), std::string(fileText(file)), file);

        sqlite3_stmt* raw_stmt = nullptr;
        const char* insert =
            "INSERT INTO halvo_procedure(name, parameters, body) VALUES (?1, ?2, ?3)";
        // Preparing compiles against the schema, so halvo_procedure must already have been created
        // by the scripts above.
        if (sqlite3_prepare_v2(db.get(), insert, -1, &raw_stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("Installing procedures: ") +
                                     sqlite3_errmsg(db.get()));
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw_stmt, sqlite3_finalize);
        for (auto file : sqlFiles("sqlite", "procedures")) {
            const auto p = readProcedure(file, fileText(file));
            // SQLITE_TRANSIENT makes SQLite copy the text, since p dies at the end of the
            // iteration while the binding stays.
            sqlite3_bind_text(stmt.get(), 1, p.name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt.get(), 2, p.parameters.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt.get(), 3, p.body.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt.get()) != SQLITE_DONE)
                throw std::runtime_error("Installing " + std::string(file) + ": " +
                                         sqlite3_errmsg(db.get()));
            // A statement must be reset after stepping before it can be bound again.
            sqlite3_reset(stmt.get());
        }
        if (withSample)
            for (auto file : sqlFiles("sqlite", "sample"))
                exec(db.get(), std::string(fileText(file)), file);
        exec(db.get(), "COMMIT", "the database");
    } catch (...) {
        // Unwinding has already finalized the statement; closing the connection now releases the
        // file before it is removed. A failed removal is ignored so that the original exception is
        // the one rethrown.
        db.reset();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw;
    }
}

}  // namespace halvoran::refdb
