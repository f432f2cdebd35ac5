// init in its forms: the SQLite file FILE, or the database of --db / HALVORAN_DB (a new SQLite
// file, or an empty PostgreSQL database); and the commands on a PostgreSQL database made so,
// which print what they print on SQLite.
#include <halvoran/platform/connection_string.hpp>

#include "cli_runner.hpp"
#include "support/engines.hpp"

namespace halvoran::cli_testing {
namespace {

using halvoran::testing::Contents;
using halvoran::testing::Engine;
using halvoran::testing::EngineDatabase;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A PostgreSQL connection string of a server that is not there (nothing listens on port 1).
constexpr const char* AbsentServer =
    "Provider=PostgreSQL;Host=127.0.0.1;Port=1;Database=claims;User ID=billing;"
    "Password=s3cret-Pa55";

// Parses the string instead of searching it, so the checks compare the value as the library reads
// it; for AbsentServer that is s3cret-Pa55. A string without a Password pair gives "", which
// expectNoPassword rejects.
std::string passwordOf(const std::string& connection) {
    return db::ConnectionString::parse(connection).get("Password", "");
}

// The output of a run never holds the password.
void expectNoPassword(const Outcome& run, const std::string& password) {
    // Every text contains the empty string, so the two checks below would fail on any output and
    // point at the wrong cause. The fatal check returns from this helper only; the calling test
    // goes on.
    ASSERT_FALSE(password.empty());
    EXPECT_THAT(run.out, Not(HasSubstr(password)));
    EXPECT_THAT(run.err, Not(HasSubstr(password)));
}

// The command is a parameter because the message starts with it: "init" expects "halvoran: init:
// ". Status 1 is a command that failed, as against the 2 that FILE together with --db gives below.
void expectOneLineFailure(const Outcome& run, const std::string& command) {
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.errLines().size(), 1u) << run.err;
    EXPECT_THAT(run.err, StartsWith("halvoran: " + command + ": "));
    EXPECT_EQ(run.out, "");
}

// These tests name their database themselves through runTool, so the sample database of CliTest is
// never made here.
class CliInit : public CliTest {};

TEST_F(CliInit, WithoutFileItCreatesTheSqliteFileOfDbOrHalvoranDb) {
    const auto byOption = (folder() / "by-option.db").string();
    const Outcome made = runTool({"--db", "Provider=SQLite;Data Source=" + byOption, "init"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_THAT(made.out, HasSubstr("Created the claims database " + byOption));
    EXPECT_TRUE(std::filesystem::exists(byOption));

    const auto byEnvironment = (folder() / "by-environment.db").string();
    const auto connection = "Provider=SQLite;Data Source=" + byEnvironment;
    // The connection goes in as the second parameter, which runTool puts in HALVORAN_DB. With no
    // --db among the arguments, the variable alone decides where the database is made.
    const Outcome sample = runTool({"init", "--sample"}, connection);
    ASSERT_EQ(sample.status, 0) << sample.err;
    // Reading the hospital back through the same variable shows that init filled that very file
    // with the sample.
    const Outcome hospital = runTool({"--json", "hospital"}, connection);
    ASSERT_EQ(hospital.status, 0) << hospital.err;
    EXPECT_EQ(parsed(hospital)["hospital"]["AccrNumber"], "H-2011-0457");

    // The file now holds a database, so a second init must fail and not overwrite it.
    const Outcome again = runTool({"init"}, connection);
    expectOneLineFailure(again, "init");
}

TEST_F(CliInit, FileWinsOverHalvoranDbAndCannotStandWithDb) {
    // A user whose HALVORAN_DB names a server still makes SQLite files with `init FILE`.
    const auto file = (folder() / "own.db").string();
    // Nothing answers at AbsentServer, so status 0 is possible only if FILE was used and the
    // variable ignored.
    const Outcome made = runTool({"--json", "init", file, "--sample"}, AbsentServer);
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(parsed(made)["provider"], "SQLite");
    EXPECT_EQ(parsed(made)["file"], file);

    const auto other = (folder() / "other.db").string();
    const Outcome both = runTool({"--db", AbsentServer, "init", other});
    // Status 2 marks arguments that contradict each other; nothing has been tried yet, which is
    // why the file must not exist afterwards.
    EXPECT_EQ(both.status, 2);
    EXPECT_THAT(both.errLines().at(0),
                StartsWith("halvoran: init: name the new database either as FILE or with --db"));
    EXPECT_FALSE(std::filesystem::exists(other));
    expectNoPassword(both, passwordOf(AbsentServer));
}

TEST_F(CliInit, AConnectionStringInitCannotUseFailsOnOneLine) {
    // Without Data Source there is no file to create, and the message has to name the missing key.
    const auto none = runTool({"--db", "Provider=SQLite;Mode=ReadOnly", "init"});
    expectOneLineFailure(none, "init");
    EXPECT_THAT(none.err, HasSubstr("Data Source"));
    const auto other = runTool({"--db", "Provider=Oracle;Data Source=x", "init"});
    expectOneLineFailure(other, "init");
    EXPECT_THAT(other.err, HasSubstr("Provider=Oracle"));
}

// Without the server (or without PostgreSQL in the build) init fails on one line, the
// password hidden.
TEST_F(CliInit, APostgresqlDatabaseOutOfReachFailsWithoutThePassword) {
    // The one-line failure and the hidden password hold in both kinds of build; only a build
    // without PostgreSQL must also give its reason.
    for (const auto& command : {"init", "demo"}) {
        const Outcome run = runTool({"--db", AbsentServer, command});
        expectOneLineFailure(run, command);
        expectNoPassword(run, passwordOf(AbsentServer));
#ifndef HALVORAN_WITH_POSTGRESQL
        EXPECT_THAT(run.err, HasSubstr("built without PostgreSQL"));
#endif
    }
}

// The same commands, run on a new SQLite sample database and on a PostgreSQL database that
// `init --sample` filled.
class CliPostgresql : public CliTest {
protected:
    // A skip in SetUp keeps the test body from running, so the tests below may assume that the
    // server is there.
    void SetUp() override {
        if (!halvoran::testing::isAvailable(Engine::PostgreSQL))
            GTEST_SKIP() << "no PostgreSQL: HALVORAN_TEST_PG is not set or the build lacks it";
    }

    // A new database on the test server, dropped when the test ends.
    EngineDatabase& database(Contents contents) {
        // Each database is held by pointer, so the references handed out stay valid when the
        // vector grows: one test keeps using its first database after asking for a second.
        databases_.push_back(std::make_unique<EngineDatabase>(Engine::PostgreSQL, contents));
        return *databases_.back();
    }

    // Puts --db before the command, as CliTest::run does, but with the caller's connection.
    // HALVORAN_DB is left out of the environment.
    static Outcome runOn(const std::string& connection, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--db", connection});
        return runTool(arguments);
    }

private:
    std::vector<std::unique_ptr<EngineDatabase>> databases_;
};

TEST_F(CliPostgresql, CommandsOnAnInitialisedDatabasePrintAsOnSqlite) {
    auto& pg = database(Contents::Empty);
    const Outcome made = runOn(pg.connectionString(), {"init", "--sample"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_THAT(made.out,
                AllOf(StartsWith("Installed the claims database in the PostgreSQL database "),
                      HasSubstr("sample data"), HasSubstr("Password=****")));
    expectNoPassword(made, passwordOf(pg.connectionString()));

    const std::vector<std::string> pay{"pay",      "A7",   "--amount", "1500",   "--date",
                                       "3/9/2011", "--or", "0042",     "--user", "U1"};
    // The correction keeps receipt 0042 and changes its amount. Index 3 is the value after
    // --amount, so 1500 becomes 1250.5; the new option goes at the end and leaves that index as it
    // is.
    auto correction = pay;
    correction.insert(correction.end(), {"--old-or", "0042"});
    correction[3] = "1250.5";
    // In order: each write shows in the reads after it.
    struct Case {
        std::vector<std::string> command;
        int status;
    };
    // In order: each write shows in the reads after it.
    const std::vector<Case> cases{
        {{"hospital"}, 0},
        {{"--json", "hospital"}, 0},
        {{"show", "A7"}, 0},
        {{"--json", "show", "A7"}, 0},
        {{"list", "inpatients"}, 0},
        {pay, 0},
        {correction, 0},
        {{"--json", "show", "A7"}, 0},
        {{"show", "A99"}, 1},
    };
    // Each case runs once on either database, so both go through the same writes and the later
    // reads can be compared. The SQLite run is the reference: if it has the wrong status, the test
    // stops, because the cases after it build on its writes.
    for (const auto& [command, status] : cases) {
        SCOPED_TRACE(::testing::PrintToString(command));
        const Outcome onSqlite = run(command);
        ASSERT_EQ(onSqlite.status, status) << onSqlite.err;
        const Outcome onPostgresql = runOn(pg.connectionString(), command);
        EXPECT_EQ(onPostgresql.status, status) << onPostgresql.err;
        EXPECT_EQ(onPostgresql.out, onSqlite.out);
        EXPECT_EQ(onPostgresql.err, onSqlite.err);
    }
    // One row means that the correction changed the payment of 1500 and did not add a second one.
    EXPECT_EQ(pg.scalar("SELECT count(*) FROM payment WHERE or_number = '0042'"), "1");
}

TEST_F(CliPostgresql, InitRefusesADatabaseThatIsNotEmptyAndLeavesIt) {
    auto& installed = database(Contents::Sample);
    const Outcome again = runOn(installed.connectionString(), {"init", "--sample"});
    expectOneLineFailure(again, "init");
    EXPECT_THAT(again.err, HasSubstr("not empty"));
    expectNoPassword(again, passwordOf(installed.connectionString()));

    // A database of other data: refused, and none of the claims tables is added.
    auto& other = database(Contents::Empty);
    other.exec("CREATE TABLE notes (body text)");
    const Outcome refused = runOn(other.connectionString(), {"--json", "init"});
    expectOneLineFailure(refused, "init");
    // The one table is notes itself. The schema filter is needed because pg_tables also lists the
    // system catalogs.
    EXPECT_EQ(other.scalar("SELECT count(*) FROM pg_tables WHERE schemaname = current_schema()"),
              "1");
}

// The test server has to check passwords: with an authentication method that accepts any, init
// would succeed here and the test would fail.
TEST_F(CliPostgresql, AWrongPasswordFailsOnOneLineWithoutIt) {
    auto& pg = database(Contents::Empty);
    const std::string wrong = "Not-The-Pa55word";
    const auto connection = halvoran::testing::withPair(pg.connectionString(), "Password", wrong);
    const Outcome run = runOn(connection, {"init"});
    expectOneLineFailure(run, "init");
    expectNoPassword(run, wrong);
    expectNoPassword(run, passwordOf(pg.connectionString()));
}

TEST_F(CliPostgresql, TheJsonNamesTheDatabaseAndHidesThePassword) {
    auto& pg = database(Contents::Empty);
    const Outcome made = runOn(pg.connectionString(), {"--json", "init"});
    ASSERT_EQ(made.status, 0) << made.err;
    const auto document = parsed(made);
    EXPECT_EQ(document["provider"], "PostgreSQL");
    EXPECT_EQ(document["database"],
              db::ConnectionString::parse(pg.connectionString()).get("Database", ""));
    EXPECT_FALSE(document["sample"].get<bool>());
    // This is the count that init reports, so a change in the number of installed procedures has
    // to be made here too.
    EXPECT_EQ(document["procedures"], 38);
    expectNoPassword(made, passwordOf(pg.connectionString()));
    // No sample: the hospital is there, empty.
    const Outcome hospital = runOn(pg.connectionString(), {"--json", "hospital"});
    ASSERT_EQ(hospital.status, 0) << hospital.err;
    EXPECT_EQ(parsed(hospital)["hospital"]["HospitalName"], "");
}

TEST_F(CliPostgresql, DemoWalksTheRoadInTheEmptyDatabaseOfDbAndLeavesIt) {
    auto& pg = database(Contents::Empty);
    const Outcome result = runOn(pg.connectionString(), {"--json", "demo"});
    ASSERT_EQ(result.status, 0) << result.err;
    expectNoPassword(result, passwordOf(pg.connectionString()));
    const auto document = parsed(result);
    // The database of --db is kept after the run; the query and the second demo below rely on it.
    EXPECT_TRUE(document["kept"].get<bool>());
    const auto& steps = document["steps"];
    // Fatal, because the checks below index up to 8 and reading past the end of a const JSON array
    // is undefined.
    ASSERT_EQ(steps.size(), 9u);
    // The same total as the sample's 7500.75 plus a payment of 1500.
    EXPECT_EQ(steps[4]["result"]["TotalPayments"], "9000.75");
    // Equals the actual total 16951.25 less 7200.5, the two totals that the saved computation of
    // A7 gives in the CliPost tests.
    EXPECT_EQ(steps[5]["result"]["categories"][4]["Patient"], "9750.75");
    EXPECT_EQ(steps[8]["result"]["rows"][0]["AdmNumber"], "A7");
    EXPECT_EQ(pg.scalar("SELECT count(*) FROM payment WHERE or_number = '0042'"), "1");

    // The first demo left its data behind, so the database is no longer empty and the second is
    // refused.
    const Outcome again = runOn(pg.connectionString(), {"demo"});
    expectOneLineFailure(again, "demo");
    EXPECT_THAT(again.err, HasSubstr("not empty"));
}

}  // namespace
}  // namespace halvoran::cli_testing
