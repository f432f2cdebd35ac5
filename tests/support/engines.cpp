/*
 * Makes throwaway databases for engine tests and gives the tests a direct line to them beside the
 * library. An EngineDatabase chooses its engine's administrator when built, and exec, tryExec and
 * scalar all go through that object. An SQLite database is a file in a folder shared by the
 * process. A PostgreSQL one is created over the administrator's connection and, unless it is to be
 * empty, copied from an installed original that stays on the server. EachEngineTest owns the
 * databases of one test and calls closeAll before it lets them go, since open sessions can block a
 * drop.
 */
#include "support/engines.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include <halvoran/platform/connection_string.hpp>
#include <halvoran/platform/error.hpp>

#include "frame/mod_halvoran.hpp"
#include "halvoran_database/embedded_files.hpp"
#include "halvoran_database/reference_database.hpp"
#include "support/temp_folder.hpp"

#ifdef HALVORAN_WITH_POSTGRESQL
#include <libpq-fe.h>

#include "halvoran_database/postgresql_install.hpp"
#include "platform/providers/postgresql/postgresql_options.hpp"
#endif

namespace halvoran::testing {
namespace {

// A value as a connection string writes it: quoted when it holds a separator or a quote.
std::string pairValue(const std::string& value) {
    // Spaces at either end also force quotes, and the empty check must come before front() and
    // back(), which need at least one character.
    if (value.find_first_of(";'\"") == std::string::npos &&
        (value.empty() || (value.front() != ' ' && value.back() != ' '))) {
        return value;
    }
    // Only the double quote is doubled, as it is the one that encloses the value: p;"q becomes
    // "p;""q".
    std::string out = "\"";
    for (char c : value) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

std::string connectionText(const db::ConnectionString& connection) {
    std::string out;
    for (const auto& [key, value] : connection.pairs()) {
        if (!out.empty()) out += ';';
        out += key + "=" + pairValue(value);
    }
    return out;
}

#ifdef HALVORAN_WITH_POSTGRESQL
// A name no other test process on this server uses now.
std::string uniqueDatabaseName() {
    // The counter separates names within a process, and the seconds keep a reused pid from meeting
    // a database left behind earlier. Pid 4321 at second 1700012345 gives halvoran_t4321_12345_1
    // first.
    static std::atomic<int> counter{0};
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    return "halvoran_t" + std::to_string(::getpid()) + "_" + std::to_string(seconds % 100000) +
           "_" + std::to_string(++counter);
}

#endif

// The folder of the SQLite databases of this test process, removed when it ends.
const std::filesystem::path& sqliteFolder() {
    // Built on the first call and destroyed at process exit, so a run without SQLite databases
    // makes no folder.
    static const TempFolder folder;
    return folder.path();
}

}  // namespace

// Direct access to the database of one engine, past the library.
class DatabaseAdministrator {
public:
    // Virtual because EngineDatabase deletes the engine's class through a pointer to this base.
    virtual ~DatabaseAdministrator() = default;
    // The engine's message, "" on success.
    virtual std::string run(const std::string& statements) = 0;
    // Throws when the query fails, unlike run, because "" already stands for NULL or no row.
    virtual std::string scalar(const std::string& query) = 0;
    virtual void endOtherSessions() = 0;
};

namespace {

// Opens and closes a connection for each call, so no lock or handle stays behind to disturb the
// library's own connections. In return, temporary tables and open transactions do not last from
// one call to the next.
class SqliteAdministrator final : public DatabaseAdministrator {
public:
    explicit SqliteAdministrator(std::string path) : path_(std::move(path)) {}

    std::string run(const std::string& statements) override {
        sqlite3* db = open();
        char* message = nullptr;
        // sqlite3_exec stops at the first statement that fails; earlier ones keep their effect
        // unless the text opened a transaction around them.
        const int rc = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &message);
        std::string text = rc == SQLITE_OK ? "" : (message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        sqlite3_close(db);
        return text;
    }

    std::string scalar(const std::string& query) override {
        sqlite3* db = open();
        sqlite3_stmt* statement = nullptr;
        // Only the first statement of the text is compiled; the null tail pointer drops whatever
        // follows it.
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(db);
            sqlite3_close(db);
            throw std::runtime_error(message);
        }
        std::string out;
        const int rc = sqlite3_step(statement);
        // SQL NULL comes back as a null pointer, from which a std::string must not be built.
        if (rc == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
            out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // Copied before finalize and close, because the text belongs to the connection and does
        // not outlive it.
        const std::string message = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw std::runtime_error(message);
        return out;
    }

    void endOtherSessions() override {
        throw std::runtime_error("An SQLite database has no sessions to end");
    }

private:
    sqlite3* open() {
        sqlite3* db = nullptr;
        // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database
        // that would hide a wrong path.
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            const std::string message = db ? sqlite3_errmsg(db) : "cannot open";
            // A failed open usually still hands back a handle, which has to be closed; closing
            // null does nothing.
            sqlite3_close(db);
            throw std::runtime_error(path_ + ": " + message);
        }
        return db;
    }

    std::string path_;
};

#ifdef HALVORAN_WITH_POSTGRESQL
// Holds one session for its whole life, so settings and temporary tables last between calls. That
// session also counts as a user of the database, so it must end before the database is dropped.
class PostgresqlAdministrator final : public DatabaseAdministrator {
public:
    explicit PostgresqlAdministrator(const std::string& connection) {
        const auto options =
            db::postgresql::connectOptions(db::ConnectionString::parse(connection));
        // These pointers refer to the strings inside options, which therefore has to live until
        // the connect call returns. A null keyword marks the end of the list.
        std::vector<const char*> keywords;
        std::vector<const char*> values;
        for (const auto& [keyword, value] : options.parameters) {
            keywords.push_back(keyword.c_str());
            values.push_back(value.c_str());
        }
        keywords.push_back(nullptr);
        values.push_back(nullptr);
        connection_ = PQconnectdbParams(keywords.data(), values.data(), 0);
        if (PQstatus(connection_) != CONNECTION_OK) {
            const std::string message = PQerrorMessage(connection_);
            // The destructor does not run when the constructor throws, so the connection is
            // released here, after its message is copied.
            PQfinish(connection_);
            throw std::runtime_error("Cannot connect to the test database: " + message);
        }
        // By default libpq prints notices to stderr; an empty processor keeps them out of the test
        // output.
        PQsetNoticeProcessor(
            connection_, [](void*, const char*) {}, nullptr);
    }
    ~PostgresqlAdministrator() override { PQfinish(connection_); }
    PostgresqlAdministrator(const PostgresqlAdministrator&) = delete;
    PostgresqlAdministrator& operator=(const PostgresqlAdministrator&) = delete;

    std::string run(const std::string& statements) override {
        // PQexec sends the whole text as one query: several statements share a transaction unless
        // they manage their own, and only the last result comes back. A null result, as when
        // memory runs out, is treated as a fatal error.
        PGresult* result = PQexec(connection_, statements.c_str());
        const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
        std::string message;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
            const char* primary =
                result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
            message = std::string("PostgreSQL error ") + (state ? state : "") + ": " +
                      (primary ? primary : PQerrorMessage(connection_));
        }
        PQclear(result);
        return message;
    }

    std::string scalar(const std::string& query) override {
        PGresult* result = PQexec(connection_, query.c_str());
        if (!result || PQresultStatus(result) != PGRES_TUPLES_OK) {
            const std::string message = PQerrorMessage(connection_);
            PQclear(result);
            throw std::runtime_error(message);
        }
        std::string out;
        if (PQntuples(result) > 0 && PQnfields(result) > 0 && !PQgetisnull(result, 0, 0)) {
            out = PQgetvalue(result, 0, 0);
        }
        PQclear(result);
        return out;
    }

    void endOtherSessions() override {
        // The 5000 is a wait in milliseconds for each session to end, not just a signal sent.
        // Leaving out pg_backend_pid() keeps this object's own connection alive.
        const std::string failure =
            run("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                "WHERE datname = current_database() AND pid <> pg_backend_pid()");
        if (!failure.empty()) throw std::runtime_error(failure);
    }

private:
    PGconn* connection_ = nullptr;
};

// The version of the reference database's SQL: a hash of every embedded file.
std::string sqlVersion() {
    // Changing the text of an embedded file changes this value and with it the name of the
    // original, so an original installed from older SQL is not picked up.
    std::uint64_t hash = 1469598103934665603ULL;
    for (const auto& file : refdb::embeddedFiles()) {
        for (const char c : file.text) {
            // The cast keeps bytes above 127 from being sign-extended, which would make the hash
            // depend on whether char is signed. The product wraps modulo 2^64.
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // Takes four bits at a time from the top, giving 16 digits with leading zeros kept.
    for (int shift = 60; shift >= 0; shift -= 4) out += kHex[(hash >> shift) & 0xF];
    return out;
}

// The installed reference database that new ones are copied from, one per contents and version
// of the SQL. The first test process that needs it installs it and leaves it on the server for
// the next ones (a copy is quicker than an installation); another process that installs it at
// the same time keeps the first one made.
std::string originalDatabase(Contents contents, const std::string& connectionOf) {
    static std::map<Contents, std::string> known;
    // A reference into the map: it stays empty until the end of the function, so a call that
    // throws leaves the next one to try again.
    auto& name = known[contents];
    if (!name.empty()) return name;
    // 13 characters, 16 hash digits and a 7-character suffix make 36, within PostgreSQL's 63-byte
    // limit, past which names are cut.
    const std::string wanted =
        "halvoran_ref_" + sqlVersion() + (contents == Contents::Sample ? "_sample" : "_schema");
    const std::string admin = postgresqlAdminConnection();
    PostgresqlAdministrator server(admin);
    if (server.scalar("SELECT count(*) FROM pg_database WHERE datname = '" + wanted + "'") != "1") {
        // Installation happens under a temporary name and the rename comes last, so other
        // processes never find a half-installed database under the wanted name.
        const std::string made = uniqueDatabaseName();
        refdb::createPostgresqlDatabase(admin, made);
        try {
            refdb::installPostgresqlDatabase(withPair(connectionOf, "Database", made),
                                             contents == Contents::Sample);
        } catch (...) {
            refdb::dropPostgresqlDatabase(admin, made);
            throw;
        }
        // The rename fails when another process has already taken the name; this copy is then
        // dropped and the other one used.
        if (!server.run("ALTER DATABASE \"" + made + "\" RENAME TO \"" + wanted + "\"").empty()) {
            refdb::dropPostgresqlDatabase(admin, made);
        }
    }
    name = wanted;
    return name;
}
#endif

}  // namespace

std::string withPair(const std::string& connection, const std::string& key,
                     const std::string& value) {
    // Parsing and writing again, instead of appending text, replaces a key that is already there
    // and quotes the value as needed.
    auto parsed = db::ConnectionString::parse(connection);
    parsed.set(key, value);
    return connectionText(parsed);
}

std::string engineName(Engine engine) {
    return engine == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

std::string postgresqlAdminConnection() {
    const char* text = std::getenv("HALVORAN_TEST_PG");
    return text != nullptr ? text : "";
}

bool isAvailable(Engine engine) {
    if (engine == Engine::SQLite) return true;
#ifdef HALVORAN_WITH_POSTGRESQL
    // A build without the provider answers false even when the variable is set.
    return !postgresqlAdminConnection().empty();
#else
    return false;
#endif
}

std::vector<Engine> availableEngines() {
    std::vector<Engine> engines{Engine::SQLite};
    if (isAvailable(Engine::PostgreSQL)) engines.push_back(Engine::PostgreSQL);
    return engines;
}

EngineDatabase::EngineDatabase(Engine engine, Contents contents) : engine_(engine) {
    if (!isAvailable(engine)) {
        throw std::runtime_error(engineName(engine) + " is not available to the tests");
    }
    if (engine == Engine::SQLite) {
        static std::atomic<int> counter{0};
        location_ = (sqliteFolder() / ("claims-" + std::to_string(++counter) + ".db")).string();
        if (contents == Contents::Empty) {
            // The administrator opens files without creating them, so the file must exist already;
            // a file of zero bytes is a valid empty SQLite database.
            sqlite3* db = nullptr;
            sqlite3_open_v2(location_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr);
            sqlite3_close(db);
        } else {
            refdb::createSqliteDatabase(location_, contents == Contents::Sample);
        }
        connection_ = "Provider=SQLite;Data Source=" + location_;
        administrator_ = std::make_unique<SqliteAdministrator>(location_);
        return;
    }
#ifdef HALVORAN_WITH_POSTGRESQL
    const std::string admin = postgresqlAdminConnection();
    // Server and credentials stay those of the administrator; only the provider and the database
    // name are replaced.
    auto connection = db::ConnectionString::parse(admin);
    connection.set("Provider", "PostgreSQL");
    location_ = uniqueDatabaseName();
    connection.set("Database", location_);
    connection_ = connectionText(connection);
    const std::string original =
        contents == Contents::Empty ? std::string() : originalDatabase(contents, connection_);
    refdb::createPostgresqlDatabase(admin, location_, original);
    try {
        administrator_ = std::make_unique<PostgresqlAdministrator>(connection_);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the new database has to be
        // dropped here.
        refdb::dropPostgresqlDatabase(admin, location_);
        throw;
    }
#endif
}

EngineDatabase::~EngineDatabase() {
    // The administrator's session goes first, as PostgreSQL by default refuses to drop a database
    // that is in use.
    administrator_.reset();
    if (engine_ == Engine::SQLite) {
        std::error_code ignored;
        std::filesystem::remove(location_, ignored);
        return;
    }
#ifdef HALVORAN_WITH_POSTGRESQL
    // An exception leaving a destructor would end the process, so a failed drop is recorded as a
    // test failure and the run goes on.
    try {
        refdb::dropPostgresqlDatabase(postgresqlAdminConnection(), location_);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "Cannot drop the test database " << location_ << ": " << e.what();
    }
#endif
}

void EngineDatabase::exec(const std::string& statements) {
    const std::string failure = administrator_->run(statements);
    if (!failure.empty()) throw std::runtime_error(failure);
}

std::string EngineDatabase::tryExec(const std::string& statements) {
    return administrator_->run(statements);
}

std::string EngineDatabase::scalar(const std::string& query) {
    return administrator_->scalar(query);
}

void EngineDatabase::endOtherSessions() {
    administrator_->endOtherSessions();
}

void EachEngineTest::SetUp() {
    modHalvoran::closeAll();
    database_ = std::make_unique<EngineDatabase>(GetParam(), Contents::Sample);
}

void EachEngineTest::TearDown() {
    // Comes before the databases are released, so that library connections do not stand in the way
    // of the drops.
    modHalvoran::closeAll();
    others_.clear();
    database_.reset();
}

std::string EachEngineTest::createDatabase(Contents contents) {
    // Held by pointer because an EngineDatabase can be neither copied nor moved when the vector
    // grows.
    others_.push_back(std::make_unique<EngineDatabase>(GetParam(), contents));
    return others_.back()->connectionString();
}

// GoogleTest needs unique parameter names made of letters, digits or underscores, so engineName
// must keep to that.
std::string engineTestName(const ::testing::TestParamInfo<Engine>& info) {
    return engineName(info.param);
}

}  // namespace halvoran::testing
