/*
 * Creates a claims database from a connection string and reports what was made. The text is parsed
 * once and its Provider picks the path: SQLite needs a file name and goes through the same
 * function that callers with a bare file use, while PostgreSQL goes to an installer that exists
 * only in builds with that support. Both paths return the same record, which carries the full
 * connection text beside a redacted one for output. Input that cannot be used ends in a
 * CommandError before anything is created.
 */
#include "commands/new_database.hpp"

#include <algorithm>
#include <cctype>

#include <halvoran/platform/connection_string.hpp>

#include "halvoran_database/reference_database.hpp"
#ifdef HALVORAN_WITH_POSTGRESQL
#include "halvoran_database/postgresql_install.hpp"
#endif

#include "errors.hpp"

namespace cli {
namespace {

// Compares without regard to case, so "sqlite" matches "SQLite". The four-iterator std::equal also
// compares lengths, so a mere prefix does not match. The lambda takes unsigned char because
// std::tolower is undefined for negative values.
bool sameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

NewDatabase installPostgresql(const std::string& connection,
                              const halvoran::db::ConnectionString& parsed, bool sample) {
#ifdef HALVORAN_WITH_POSTGRESQL
    halvoran::refdb::installPostgresqlDatabase(connection, sample);
    // The procedure count is the number of files sqlFiles lists, not a figure asked of the server.
    return NewDatabase{"PostgreSQL",
                       parsed.get("Database", ""),
                       connection,
                       parsed.redacted(),
                       halvoran::refdb::sqlFiles("postgresql", "procedures").size(),
                       sample};
#else
    (void)connection;
    (void)parsed;
    (void)sample;
    throw CommandError(
        "this halvoran is built without PostgreSQL (HALVORAN_WITH_POSTGRESQL off): it cannot "
        "install a claims database on a PostgreSQL server");
#endif
}

}  // namespace

NewDatabase createSqliteFile(const std::string& file, bool sample) {
    halvoran::refdb::createSqliteDatabase(file, sample);
    const std::string connection = "Provider=SQLite;Data Source=" + file;
    return NewDatabase{"SQLite",
                       file,
                       connection,
                       halvoran::db::redactConnectionText(connection),
                       halvoran::refdb::sqlFiles("sqlite", "procedures").size(),
                       sample};
}

NewDatabase installDatabase(const std::string& connection, bool sample) {
    const auto parsed = halvoran::db::ConnectionString::parse(connection);
    const std::string provider = parsed.get("Provider", "SQLite");
    if (sameName(provider, "PostgreSQL")) return installPostgresql(connection, parsed, sample);
    if (!sameName(provider, "SQLite")) {
        throw CommandError("cannot create a claims database with Provider=" + provider +
                           ": init knows SQLite and PostgreSQL");
    }
    const std::string file = parsed.get("Data Source", "");
    if (file.empty())
        throw CommandError("the connection string names no Data Source (the new database's file)");
    // createSqliteFile builds a minimal connection text from the file name alone. The caller's own
    // text replaces it, so any further settings it holds survive in the result.
    NewDatabase made = createSqliteFile(file, sample);
    made.connection = connection;
    made.shown = parsed.redacted();
    return made;
}

}  // namespace cli
