/*
 * Installs, creates and drops PostgreSQL claims databases over a connection that lives for one
 * call. Server owns that connection and turns failures into exceptions, with the password hidden
 * in messages that carry server or connection text. The installer first checks that the current
 * schema is empty, then runs the embedded schema, procedure and sample files in that order inside
 * one transaction. Creating and dropping send a single command each, outside any transaction
 * block, as PostgreSQL demands.
 */
#include "halvoran_database/postgresql_install.hpp"

#include <libpq-fe.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include <halvoran/platform/connection_string.hpp>
#include <halvoran/platform/error.hpp>

#include "halvoran_database/embedded_files.hpp"
#include "halvoran_database/reference_database.hpp"
#include "platform/providers/postgresql/postgresql_error.hpp"
#include "platform/providers/postgresql/postgresql_options.hpp"

namespace halvoran::refdb {
namespace {

// libpq wants PQfinish even for a connection that failed, so the handle is owned from the moment
// it is returned.
struct ConnectionCloser {
    void operator()(PGconn* connection) const noexcept { PQfinish(connection); }
};
// Frees the result on each way out of a method, including when fail throws.
struct ResultCloser {
    void operator()(PGresult* result) const noexcept { PQclear(result); }
};
using ResultHandle = std::unique_ptr<PGresult, ResultCloser>;

// Replaces libpq's default of printing notices to stderr.
void ignoreNotice(void*, const char*) {}

// A connection of the installer's own, made as the library makes its connections.
class Server {
public:
    // Splits the options into the two parallel arrays that libpq takes and connects at once, so a
    // constructed Server is a connected one.
    explicit Server(const std::string& connectionText) {
        db::postgresql::ConnectOptions options;
        try {
            options = db::postgresql::connectOptions(db::ConnectionString::parse(connectionText));
        } catch (const Error& e) {
            // Callers then meet a single exception type, whether the connection text or the server
            // is at fault.
            throw std::runtime_error(e.description());
        }
        // Stored before connecting, since fail needs it to clean a connection error.
        secret_ = options.password;
        std::vector<const char*> keywords;
        std::vector<const char*> values;
        // Bound by reference because the arrays keep only pointers into these strings; options
        // must therefore live until the connect call returns.
        for (const auto& [keyword, value] : options.parameters) {
            keywords.push_back(keyword.c_str());
            values.push_back(value.c_str());
            if (keyword == "dbname") database_ = value;
        }
        // The null entries mark the end of the arrays for libpq.
        keywords.push_back(nullptr);
        values.push_back(nullptr);
        // The final 0 makes libpq take dbname as a plain name and not expand it as a connection
        // string.
        connection_.reset(PQconnectdbParams(keywords.data(), values.data(), 0));
        if (!connection_) throw std::runtime_error("Cannot connect: libpq is out of memory");
        if (PQstatus(connection_.get()) != CONNECTION_OK) {
            fail("Cannot connect to the database \"" + database_ +
                 "\": " + PQerrorMessage(connection_.get()));
        }
        PQsetNoticeProcessor(connection_.get(), &ignoreNotice, nullptr);
    }

    const std::string& database() const { return database_; }

    // Runs one or more statements; fails with the server's SQLSTATE and message.
    void run(const std::string& sql, std::string_view what) {
        // PQexec accepts several statements in one text, which lets a whole SQL file run in one
        // call; it stops at the first that fails. A null result counts as a fatal error, and the
        // message then comes from the connection.
        ResultHandle result(PQexec(connection_.get(), sql.c_str()));
        const auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const char* state =
                result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
            const char* message =
                result ? PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
            fail(std::string(what) + ": PostgreSQL error " + (state ? state : "") + ": " +
                 (message ? message : PQerrorMessage(connection_.get())));
        }
    }

    // The first column of the query's only row.
    std::string value(const std::string& sql, std::string_view what) {
        ResultHandle result(PQexec(connection_.get(), sql.c_str()));
        if (!result || PQresultStatus(result.get()) != PGRES_TUPLES_OK ||
            PQntuples(result.get()) != 1) {
            // Runs the query a second time to get the error raised with its SQLSTATE, so only
            // queries that may be repeated belong here. If it succeeds, the row count was not one,
            // and the next line reports that.
            run(sql, what);  // reports the failure
            throw std::runtime_error(std::string(what) + ": no answer");
        }
        // The text belongs to the result, so it is copied into the returned string before the
        // result is freed.
        return PQgetvalue(result.get(), 0, 0);
    }

    // `name` as a quoted identifier.
    std::string identifier(const std::string& name) {
        // "claims_2" passes; "2claims", "my-db" and an empty name do not. The empty test stands
        // first because front() needs at least one character.
        const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
                   (c >= '0' && c <= '9');
        }) && !(name.front() >= '0' && name.front() <= '9');
        if (!plain) {
            throw std::runtime_error("\"" + name +
                                     "\" is not a database name of letters, digits and '_'");
        }
        // Quoting also preserves capitals, which PostgreSQL would otherwise fold to lower case.
        // The buffer is libpq's and must go back through PQfreemem.
        char* quoted = PQescapeIdentifier(connection_.get(), name.c_str(), name.size());
        if (quoted == nullptr) throw std::runtime_error("Cannot quote \"" + name + "\"");
        std::string out(quoted);
        PQfreemem(quoted);
        return out;
    }

    // Fails with the message on one line, the password hidden wherever it shows.
    [[noreturn]] void fail(const std::string& message) const {
        throw std::runtime_error(db::postgresql::scrubbed(message, secret_));
    }

private:
    std::unique_ptr<PGconn, ConnectionCloser> connection_;
    std::string database_;
    std::string secret_;
};

std::string_view fileText(std::string_view path) {
    for (const auto& f : embeddedFiles())
        if (f.path == path) return f.text;
    throw std::runtime_error("No embedded file " + std::string(path));
}

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string_view fileName(std::string_view path) {
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

std::vector<std::string_view> postgresqlSampleFiles() {
    // Keyed by bare file name, so a server file overwrites the embedded engine's file of the same
    // name and a new name is added. The map also sorts, so files from both folders run in one
    // order by name.
    std::map<std::string_view, std::string_view> byName;
    for (auto file : sqlFiles("sqlite", "sample")) byName[fileName(file)] = file;
    for (auto file : sqlFiles("postgresql", "sample")) byName[fileName(file)] = file;
    std::vector<std::string_view> out;
    for (const auto& [name, file] : byName) out.push_back(file);
    return out;
}

void installPostgresqlDatabase(const std::string& connection, bool withSample) {
    Server server(connection);
    // Counts relations, which include views, sequences and indexes, plus functions, in the current
    // schema only.
    const std::string own = server.value(
        "SELECT (SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = "
        "c.relnamespace WHERE n.nspname = current_schema()) + (SELECT count(*) FROM "
        "pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname = "
        "current_schema())",
        "Reading the database's contents");
    // libpq returns values as text, hence the comparison with "0".
    if (own != "0") {
        server.fail("Refusing to install into the database \"" + server.database() +
                    "\": it is not empty");
    }
    // There is no explicit rollback: a failing file throws, the Server closes its connection, and
    // PostgreSQL discards the open transaction, table definitions included.
    server.run("BEGIN", "Starting the installation");
    for (auto file : sqlFiles("postgresql", "schema"))
        server.run(std::string(fileText(file)), file);
    for (auto file : sqlFiles("postgresql", "procedures")) {
        server.run(std::string(fileText(file)), file);
    }
    if (withSample) {
        for (auto file : postgresqlSampleFiles()) server.run(std::string(fileText(file)), file);
    }
    server.run("COMMIT", "Finishing the installation");
}

void createPostgresqlDatabase(const std::string& adminConnection, const std::string& name,
                              const std::string& copyOf) {
    Server server(adminConnection);
    // template0 is the template that allows an encoding other than its own. For a copy, FILE_COPY
    // duplicates the source's files instead of logging each block.
    const std::string from = copyOf.empty() ? "template0 ENCODING 'UTF8'"
                                            : server.identifier(copyOf) + " STRATEGY FILE_COPY";
    server.run("CREATE DATABASE " + server.identifier(name) + " TEMPLATE " + from,
               "Creating the database \"" + name + "\"");
}

void dropPostgresqlDatabase(const std::string& adminConnection, const std::string& name) {
    Server server(adminConnection);
    // The admin connection must be to another database, since PostgreSQL does not drop the one a
    // session is using.
    server.run("DROP DATABASE IF EXISTS " + server.identifier(name) + " WITH (FORCE)",
               "Dropping the database \"" + name + "\"");
}

}  // namespace halvoran::refdb
