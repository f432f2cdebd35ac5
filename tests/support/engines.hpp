// The engines that engine tests run on, and a fresh reference claims database on each: SQLite
// always, PostgreSQL when HALVORAN_TEST_PG holds the connection string of a database on a
// server where the tests may create and drop databases of their own (scripts/pg-cluster
// prints one). Each EngineDatabase is a new database, removed when it goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvoran::testing {

enum class Engine { SQLite, PostgreSQL };
class DatabaseAdministrator;

// "SQLite" or "PostgreSQL"; also the suffix of a parameterised test's name.
std::string engineName(Engine engine);
// SQLite, then PostgreSQL when the build has its provider and HALVORAN_TEST_PG is set.
std::vector<Engine> availableEngines();
bool isAvailable(Engine engine);
// The administrator's connection string of HALVORAN_TEST_PG; empty when it is not set.
std::string postgresqlAdminConnection();
// The connection string `connection` with `key` set to `value`, quoted where it must be.
std::string withPair(const std::string& connection, const std::string& key,
                     const std::string& value);

// What a new database holds: nothing, the reference schema and procedures, or those and the
// sample data.
enum class Contents { Empty, Schema, Sample };

class EngineDatabase {
public:
    // Fails with std::runtime_error when the engine is not available or the database cannot
    // be made.
    EngineDatabase(Engine engine, Contents contents);
    ~EngineDatabase();
    EngineDatabase(const EngineDatabase&) = delete;
    EngineDatabase& operator=(const EngineDatabase&) = delete;

    Engine engine() const { return engine_; }
    // The library's connection string of this database.
    const std::string& connectionString() const { return connection_; }

    // Straight to the engine, past the library, as a database administrator would work:
    // runs the statements; fails with std::runtime_error holding the engine's message.
    void exec(const std::string& statements);
    // The same, giving the engine's message instead ("" on success).
    std::string tryExec(const std::string& statements);
    // The first column of the query's first row as the engine's text; "" for NULL or no row.
    std::string scalar(const std::string& query);
    // PostgreSQL: ends every other session connected to this database, as a server that
    // stops or restarts ends its clients' sessions.
    void endOtherSessions();

private:
    Engine engine_;
    std::string connection_;
    std::string location_;  // the SQLite file, or the PostgreSQL database's name
    std::unique_ptr<DatabaseAdministrator> administrator_;
};

// A test that runs once on every available engine, each time on a fresh sample database:
//   class PaymentsEngine : public testing::EachEngineTest {};
//   TEST_P(PaymentsEngine, ...) { ... connectionString() ... scalar("SELECT ...") ... }
//   HALVORAN_ON_EVERY_ENGINE(PaymentsEngine);
class EachEngineTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    void TearDown() override;

    Engine engine() const { return GetParam(); }
    const std::string& connectionString() const { return database_->connectionString(); }
    EngineDatabase& database() { return *database_; }
    // Another fresh database on the same engine, kept until the test ends.
    std::string createDatabase(Contents contents);

    void exec(const std::string& statements) { database_->exec(statements); }
    std::string tryExec(const std::string& statements) { return database_->tryExec(statements); }
    std::string scalar(const std::string& query) { return database_->scalar(query); }

private:
    std::unique_ptr<EngineDatabase> database_;
    std::vector<std::unique_ptr<EngineDatabase>> others_;
};

std::string engineTestName(const ::testing::TestParamInfo<Engine>& info);

}  // namespace halvoran::testing

#define HALVORAN_ON_EVERY_ENGINE(Fixture)                                                  \
    INSTANTIATE_TEST_SUITE_P(Engines, Fixture,                                             \
                             ::testing::ValuesIn(::halvoran::testing::availableEngines()), \
                             ::halvoran::testing::engineTestName)
