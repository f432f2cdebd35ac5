// Opening a claims database on the server: a libpq connection made from keyword and value
// arrays, quiet (the server's notices are not printed), and checked to hold the claims
// database's helper functions.
#include <string>
#include <vector>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/providers/postgresql/postgresql_error.hpp"
#include "platform/providers/postgresql/postgresql_handles.hpp"
#include "platform/providers/postgresql/postgresql_options.hpp"
#include "platform/providers/postgresql/postgresql_provider.hpp"
#include "platform/providers/postgresql/postgresql_session.hpp"

namespace halvoran::db {
namespace {

using postgresql::kSource;

// Replaces libpq's default processor, which writes to stderr.
void ignoreNotice(void*, const char*) {}

// The whole description is scrubbed: the database's name may hold the password too.
[[noreturn]] void cannotConnect(const std::string& database, const std::string& reason,
                                const std::string& secret) {
    throw Error(errc::ConnectionFailed, kSource,
                postgresql::scrubbed("Cannot open the claims database \"" + database +
                                         "\" on the PostgreSQL server: " + reason,
                                     secret));
}

// Whether the database holds halvo_date(text), which every claims database defines.
bool isClaimsDatabase(PGconn* connection, const std::string& database, const std::string& secret) {
    // to_regprocedure yields NULL for an unknown function instead of raising an error, so a
    // missing function arrives as "f" and a failed query stays distinct.
    postgresql::ResultHandle result(
        PQexec(connection, "SELECT to_regprocedure('halvo_date(text)') IS NOT NULL"));
    if (!result || PQresultStatus(result.get()) != PGRES_TUPLES_OK ||
        PQntuples(result.get()) != 1) {
        // Only the description of the command's error is kept; the caller sees
        // errc::ConnectionFailed. This call never returns, so the read below has its row.
        cannotConnect(database,
                      postgresql::commandError(connection, result.get(), {}, secret).description(),
                      secret);
    }
    // Results come in text form, where a boolean is "t" or "f".
    return std::string(PQgetvalue(result.get(), 0, 0)) == "t";
}

}  // namespace

std::unique_ptr<Session> openPostgresqlSession(const ConnectionString& connection) {
    const postgresql::ConnectOptions options = postgresql::connectOptions(connection);
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    std::string database;
    // Bound by reference: the pointers collected here belong to options, which must stay alive and
    // unchanged until the connect call returns.
    for (const auto& [keyword, value] : options.parameters) {
        keywords.push_back(keyword.c_str());
        values.push_back(value.c_str());
        if (keyword == "dbname") database = value;
    }
    // libpq finds the end of the arrays by the null keyword.
    keywords.push_back(nullptr);
    values.push_back(nullptr);

    // The final 0 keeps libpq from expanding dbname as a connection string. The call blocks until
    // the connection is made or has failed.
    postgresql::ConnectionHandle handle(PQconnectdbParams(keywords.data(), values.data(), 0));
    if (!handle) cannotConnect(database, "libpq is out of memory", options.password);
    // A failed attempt still returns an object, which holds the reason and must be closed; the
    // handle does so as the exception unwinds.
    if (PQstatus(handle.get()) != CONNECTION_OK) {
        cannotConnect(database, PQerrorMessage(handle.get()), options.password);
    }
    PQsetNoticeProcessor(handle.get(), &ignoreNotice, nullptr);
    if (!isClaimsDatabase(handle.get(), database, options.password)) {
        throw Error(errc::ConnectionFailed, kSource,
                    postgresql::scrubbed("The database \"" + database +
                                             "\" is not a claims database: it has no function "
                                             "halvo_date(text)",
                                         options.password));
    }
    // Ownership passes to the session; before this, a throw closes the connection through the
    // handle.
    return std::make_unique<postgresql::PostgresqlSession>(std::move(handle), options.catalog,
                                                           options.password);
}

}  // namespace halvoran::db
