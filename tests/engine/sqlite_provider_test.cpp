// The embedded engine against small claims databases made here with the SQLite C library.
#include <chrono>
#include <fstream>
#include <limits>
#include <memory>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/providers/sqlite/sqlite_provider.hpp"
#include "support/temp_folder.hpp"

namespace halvoran {

// Has to be visible in the namespace of Variant for GoogleTest to pick it up. Without it a failed
// comparison would not show the value in readable form.
void PrintTo(const Variant& value, std::ostream* out) {
    *out << value.typeName();
    if (value.isNull() || value.isEmpty()) return;
    try {
        *out << " " << value.toText();
    } catch (const Error&) {
    }
}

namespace {

using db::NamedArgument;
using db::Session;
using db::Table;

// Procedures are rows here: a name that matches in any case, a list of parameters and a body of
// one or more statements. Several exist to go wrong: Halvo_SaveThenFail breaks the amount check
// after a good insert, and Halvo_Undeclared uses a parameter that its list lacks. The typed table
// has one column per declared type, the last with none, and a second row of nulls.
constexpr const char* kSchema = R"sql(
CREATE TABLE halvo_procedure (
  name       TEXT PRIMARY KEY COLLATE NOCASE,
  parameters TEXT NOT NULL DEFAULT '',
  body       TEXT NOT NULL
);
CREATE TABLE member (id TEXT PRIMARY KEY, name TEXT NOT NULL, kind TEXT);
CREATE TABLE receipt (number TEXT PRIMARY KEY, amount MONEY NOT NULL CHECK (amount > 0));
CREATE TABLE payment (receipt TEXT NOT NULL REFERENCES receipt (number));
CREATE TRIGGER receipt_once BEFORE INSERT ON receipt
  WHEN EXISTS (SELECT 1 FROM receipt WHERE number = NEW.number)
  BEGIN SELECT RAISE(ABORT, 'The receipt number is already used'); END;
CREATE TABLE typed (d DATE, dt DATETIME, ts TIMESTAMP, b BIT, bo BOOLEAN, m MONEY,
  mr MONEY, mt MONEY TEXT, r REAL, rw REAL, f FLOAT, dbl DOUBLE, i INTEGER, big BIGINT,
  t TEXT, bl BLOB, u);
INSERT INTO typed VALUES ('2011-03-09', '2011-03-09 13:30:00', 40611.5, 1, 0, 500,
  1262.75, '922337203685477.5807', 2.5, 3, 0.25, -1.5, -2147483648, 3000000000,
  '0012', x'414243', 7);
INSERT INTO typed DEFAULT VALUES;

INSERT INTO halvo_procedure VALUES
 ('Halvo_SaveMember', '@strIdNum,@strName',
  'INSERT INTO member (id, name) VALUES (@strIdNum, @strName);
   SELECT id, name FROM member WHERE id = @strIdNum'),
 ('Halvo_MemberName', '@strIdNum', 'SELECT name FROM member WHERE id = @STRIDNUM'),
 ('Halvo_Echo', '@a,@b', 'SELECT @a AS a, @b AS b, @a || @b AS ab, typeof(@a) AS kind'),
 ('Halvo_CountMembers', '', 'SELECT count(*) AS n FROM member'),
 ('Halvo_SaveThenFail', '@strIdNum',
  'INSERT INTO member (id, name) VALUES (@strIdNum, ''first'');
   INSERT INTO receipt (number, amount) VALUES (@strIdNum, -5)'),
 ('Halvo_AddReceipt', '@strNumber,@curAmount',
  'INSERT INTO receipt (number, amount) VALUES (@strNumber, @curAmount)'),
 ('Halvo_AddPayment', '@strReceipt', 'INSERT INTO payment (receipt) VALUES (@strReceipt)'),
 ('Halvo_Undeclared', '@a', 'SELECT @a AS a, @b AS b'),
 ('Halvo_Types', '', 'SELECT * FROM typed ORDER BY rowid'),
 ('Halvo_Results', '',
  'INSERT INTO member (id, name) VALUES (''M1'', ''Ana'');
   SELECT id FROM member;
   SELECT ''second'' AS other;
   UPDATE member SET kind = ''done'''),
 ('Halvo_Scratch', '@v',
  'CREATE TEMP TABLE IF NOT EXISTS scratch (v TEXT);
   INSERT INTO scratch VALUES (@v);
   SELECT v FROM scratch ORDER BY rowid'),
 ('Halvo_Date', '@d', 'SELECT halvo_date(@d) AS d'),
 ('Halvo_Now', '', 'SELECT halvo_now() AS now');
)sql";

// A direct connection, as a database administrator would use it.
class Admin {
public:
    explicit Admin(const std::string& path) {
        // sqlite3_open creates a file that does not exist yet, and the fixture relies on this to
        // make its database.
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw std::runtime_error(path);
    }
    ~Admin() { sqlite3_close(db_); }
    Admin(const Admin&) = delete;
    Admin& operator=(const Admin&) = delete;

    void sql(const std::string& statements) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, statements.c_str(), nullptr, nullptr, &message);
        // The message belongs to SQLite and has to be released with sqlite3_free. It is copied
        // first, so that the release is done before the throw.
        const std::string text = message != nullptr ? message : "";
        sqlite3_free(message);
        if (rc != SQLITE_OK) throw std::runtime_error(text);
    }
    // The first column of the first row, as text ("" when NULL or no row).
    std::string value(const std::string& query) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, query.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
        std::string out;
        // The column pointer is null for a NULL value, and building a string from it would be
        // undefined, so NULL and a missing row both give "".
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
            out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// Sets the file alone. With no Initial Catalog given, the calls below use the catalog name
// Halvoran.
db::ConnectionString connectionTo(const std::filesystem::path& file) {
    db::ConnectionString connection;
    connection.set("Data Source", file.string());
    return connection;
}

// Runs `action`, which must fail with `number`; returns the description.
template <typename Action>
std::string failure(int32_t number, Action action) {
    // Returns the description even when the number is wrong, so one run shows both mistakes. Only
    // an Error counts as the expected failure.
    try {
        action();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), number) << e.description();
        return e.description();
    }
    ADD_FAILURE() << "no error";
    return {};
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Each test has its own database file with two connections to it: the session under test, and an
// administrator's that checks and changes data behind the session's back.
class SqliteProvider : public ::testing::Test {
protected:
    SqliteProvider() : path_((folder_.path() / "claims.db").string()) {
        // The temporary connection creates the file, fills it and closes at the end of the
        // statement. The session has to come after it, because a file without the claims tables is
        // refused at opening.
        Admin(path_).sql(kSchema);
        admin_ = std::make_unique<Admin>(path_);
        session_ = db::openSqliteSession(connectionTo(path_));
    }

    Table call(const std::string& text) { return session_->execute(text); }
    std::string value(const std::string& query) { return admin_->value(query); }

    // The order of these members matters. path_ is built from folder_, and destruction runs
    // backwards, so both connections are closed before the folder goes.
    testing::TempFolder folder_;
    std::string path_;
    std::unique_ptr<Admin> admin_;
    std::unique_ptr<Session> session_;
};

TEST_F(SqliteProvider, BindsArgumentsByPositionAsText) {
    // Although 5 has no quotes, typeof reports text and the two values join to "5-1.5", so no
    // argument is turned into a number on the way.
    const Table echo = call("Halvoran..Halvo_Echo 5,'-1.5'");
    EXPECT_EQ(echo.columns, (std::vector<std::string>{"a", "b", "ab", "kind"}));
    ASSERT_EQ(echo.rows.size(), 1u);
    EXPECT_EQ(echo.rows[0], (std::vector<Variant>{"5", "-1.5", "5-1.5", "text"}));

    // Every occurrence of a parameter is bound, whatever the case of its spelling.
    const Table saved = call("Halvoran..Halvo_SaveMember 'A7','Ana'");
    ASSERT_EQ(saved.rows.size(), 1u);
    EXPECT_EQ(saved.rows[0], (std::vector<Variant>{"A7", "Ana"}));
    // The body spells the parameter @STRIDNUM while the list declares @strIdNum. Left unbound, it
    // would be NULL and the query would find no row.
    const Table name = call("halvoran..HALVO_MEMBERNAME 'A7'");
    EXPECT_EQ(name.rows, (std::vector<std::vector<Variant>>{{"Ana"}}));
}

TEST_F(SqliteProvider, BindsNamedArgumentsWithoutRegardToCase) {
    // Given in the reverse of the declared order, so that binding by position would swap id and
    // name.
    session_->executeProcedure("Halvoran..Halvo_SaveMember",
                               {{"@STRNAME", "Ben"}, {"@strIdNum", "B1"}});
    EXPECT_EQ(value("SELECT name FROM member WHERE id = 'B1'"), "Ben");
}

TEST_F(SqliteProvider, ArgumentsThatDoNotMatchTheParametersAreRefused) {
    auto positional = [&](const std::string& text) {
        return failure(errc::ArgumentCount, [&] { call(text); });
    };
    auto named = [&](std::vector<NamedArgument> arguments) {
        return failure(errc::ArgumentCount, [&] {
            session_->executeProcedure("Halvoran..Halvo_SaveMember", arguments);
        });
    };
    // Parameter names come from the stored list, so messages show them in the spelling declared
    // there.
    std::string d = positional("Halvoran..Halvo_SaveMember 'A7'");
    EXPECT_TRUE(has(d, "Halvo_SaveMember") && has(d, "@strName")) << d;
    // Four arguments for two parameters leave two too many.
    d = positional("Halvoran..Halvo_SaveMember 'A7','Ana','x','y'");
    EXPECT_TRUE(has(d, "Halvo_SaveMember") && has(d, "2 arguments too many")) << d;
    d = positional("Halvoran..Halvo_CountMembers 1");
    EXPECT_TRUE(has(d, "Halvo_CountMembers")) << d;
    d = named({{"@strIdNum", "A7"}});
    EXPECT_TRUE(has(d, "Halvo_SaveMember") && has(d, "@strName")) << d;
    d = named({{"@strIdNum", "A7"}, {"@strName", "Ana"}, {"@strAge", "3"}});
    EXPECT_TRUE(has(d, "@strAge")) << d;
    EXPECT_EQ(value("SELECT count(*) FROM member"), "0");
}

TEST_F(SqliteProvider, UnknownProceduresAndUndeclaredParametersAreNamed) {
    std::string d = failure(errc::ProcedureNotFound, [&] { call("Halvoran..Halvo_Nope 'x'"); });
    EXPECT_TRUE(has(d, "Halvo_Nope")) << d;
    // @b appears in the body but not in the parameter list. SQLite would run the statement with an
    // unbound parameter as NULL; the session reports an error that names it instead.
    d = failure(errc::EngineError, [&] { call("Halvoran..Halvo_Undeclared 'x'"); });
    EXPECT_TRUE(has(d, "@b") && has(d, "Halvo_Undeclared")) << d;
}

TEST_F(SqliteProvider, ApostrophesAndSqlInArgumentsAreStoredUnchanged) {
    // In a call text an apostrophe inside quotes is doubled; a named argument, as for M3, is
    // passed as it is. All three names have to come back exactly, and the table still has to exist
    // to be counted.
    call("Halvoran..Halvo_SaveMember 'M1','O''Brien'");
    call("Halvoran..Halvo_SaveMember 'M2','''); DROP TABLE member; --'");
    session_->executeProcedure("Halvoran..Halvo_SaveMember",
                               {{"@strIdNum", "M3"}, {"@strName", "x'); DELETE FROM member; --"}});
    EXPECT_EQ(value("SELECT name FROM member WHERE id = 'M1'"), "O'Brien");
    EXPECT_EQ(value("SELECT name FROM member WHERE id = 'M2'"), "'); DROP TABLE member; --");
    EXPECT_EQ(value("SELECT name FROM member WHERE id = 'M3'"), "x'); DELETE FROM member; --");
    EXPECT_EQ(value("SELECT count(*) FROM member"), "3");
}

TEST_F(SqliteProvider, TextsThatAreNotCallsNeverReachTheEngine) {
    call("Halvoran..Halvo_SaveMember 'M1','Ana'");
    for (const std::string text :
         {"DELETE FROM member", "Halvoran..Halvo_SaveMember 'M2','Ben'; DELETE FROM member",
          "Halvoran..Halvo_SaveMember 'M2','Ben' ", "Halvoran..Halvo_SaveMember 'M2', 'Ben'",
          "Halvoran..Halvo_SaveMember 'M2','Ben"}) {
        // Near misses are refused like plain SQL: a space at the end, a space after the comma, a
        // quote left open.
        failure(errc::CallRefused, [&] { call(text); });
    }
    // M1 alone remains: no M2 was added, and neither DELETE ran.
    EXPECT_EQ(value("SELECT group_concat(id) FROM member"), "M1");
}

TEST_F(SqliteProvider, CatalogMustBeTheConnections) {
    const std::string d =
        failure(errc::CatalogMismatch, [&] { call("Claims..Halvo_CountMembers"); });
    EXPECT_TRUE(has(d, "Claims") && has(d, "Halvoran")) << d;

    // Opens the same file under another catalog name. That name, compared without regard to case,
    // is the one calls then have to carry.
    auto connection = connectionTo(path_);
    connection.set("Initial Catalog", "Claims");
    const auto claims = db::openSqliteSession(connection);
    EXPECT_EQ(claims->execute("CLAIMS..Halvo_CountMembers").rows.size(), 1u);
    failure(errc::CatalogMismatch, [&] { claims->execute("Halvoran..Halvo_CountMembers"); });
}

TEST_F(SqliteProvider, FailingStatementRollsBackTheWholeCall) {
    // The body's first insert succeeds and its second breaks the check on the amount, -5 not being
    // above 0. The member has to disappear along with the receipt.
    const std::string d =
        failure(errc::EngineError, [&] { call("Halvoran..Halvo_SaveThenFail 'M9'"); });
    EXPECT_TRUE(has(d, "CHECK constraint failed") && has(d, "Halvo_SaveThenFail")) << d;
    EXPECT_EQ(value("SELECT count(*) FROM member"), "0");
    // No transaction is left open: another connection can write, and the session goes on.
    admin_->sql("PRAGMA busy_timeout = 0; INSERT INTO member (id, name) VALUES ('X', 'x')");
    // The one member counted is X, written by the administrator after the rollback.
    EXPECT_EQ(call("Halvoran..Halvo_CountMembers").rows[0][0], Variant(1));
}

TEST_F(SqliteProvider, ConstraintMessagesReachTheCaller) {
    call("Halvoran..Halvo_AddReceipt 'R-1',100");
    // The trigger fires before the insert reaches the primary key, so the caller sees the
    // trigger's own text and not SQLite's message about a unique constraint.
    std::string d = failure(errc::EngineError, [&] { call("Halvoran..Halvo_AddReceipt 'R-1',5"); });
    EXPECT_TRUE(has(d, "The receipt number is already used")) << d;
    // SQLite by default ignores foreign keys until a connection turns them on, so this error also
    // shows that the session does so.
    d = failure(errc::EngineError, [&] { call("Halvoran..Halvo_AddPayment 'R-404'"); });
    EXPECT_TRUE(has(d, "FOREIGN KEY constraint failed")) << d;
    EXPECT_EQ(value("SELECT count(*) FROM receipt"), "1");
}

TEST_F(SqliteProvider, ResultIsTheFirstStatementWithColumnsAndLaterStatementsRun) {
    // The body runs an insert, two queries and an update. The rows of the first query are
    // returned, those of the second are dropped, and the update still takes effect.
    const Table result = call("Halvoran..Halvo_Results");
    EXPECT_EQ(result.columns, std::vector<std::string>{"id"});
    EXPECT_EQ(result.rows, (std::vector<std::vector<Variant>>{{"M1"}}));
    EXPECT_EQ(value("SELECT kind FROM member"), "done");

    // Without a matching row the result still has its column names, which sets an empty answer
    // apart from a statement that returns nothing.
    const Table none = call("Halvoran..Halvo_MemberName 'nobody'");
    EXPECT_EQ(none.columns, std::vector<std::string>{"name"});
    EXPECT_TRUE(none.rows.empty());
}

TEST_F(SqliteProvider, LaterStatementsMayUseWhatEarlierOnesCreate) {
    // The insert cannot be prepared until the statement before it has created the table, so the
    // body has to be prepared and run one statement at a time. Temporary tables last as long as
    // their connection, which is why 'one' is still there in the second call.
    call("Halvoran..Halvo_Scratch 'one'");
    const Table result = call("Halvoran..Halvo_Scratch 'two'");
    EXPECT_EQ(result.rows, (std::vector<std::vector<Variant>>{{"one"}, {"two"}}));
}

TEST_F(SqliteProvider, ChangedDefinitionsTakeEffectAtTheNextCall) {
    call("Halvoran..Halvo_SaveMember 'A7','Ana'");
    EXPECT_EQ(call("Halvoran..Halvo_MemberName 'A7'").rows[0][0], Variant("Ana"));
    // The definition changes through the other connection, after the session has already used the
    // old one, so a copy kept without checking would still answer "Ana".
    admin_->sql(
        "UPDATE halvo_procedure SET body = 'SELECT upper(name) AS name FROM member WHERE id = "
        "@strIdNum' WHERE name = 'Halvo_MemberName'");
    EXPECT_EQ(call("Halvoran..Halvo_MemberName 'A7'").rows[0][0], Variant("ANA"));
    admin_->sql(
        "UPDATE halvo_procedure SET parameters = '@strPrefix,@strIdNum', body = 'SELECT "
        "@strPrefix || name AS name FROM member WHERE id = @strIdNum' WHERE name = "
        "'Halvo_MemberName'");
    // The parameter list changed along with the body: the first argument is now the prefix, and a
    // call with two arguments is accepted.
    EXPECT_EQ(call("Halvoran..Halvo_MemberName 'Ms ','A7'").rows[0][0], Variant("Ms Ana"));
}

TEST_F(SqliteProvider, ColumnsConvertByTheirDeclaredType) {
    const Table result = call("Halvoran..Halvo_Types");
    ASSERT_EQ(result.rows.size(), 2u);
    // One value per column, in the order of the table. SQLite stores values loosely, so the
    // declared type decides: 500 in a MONEY column becomes a Currency of 5000000 ten-thousandths,
    // and 1 in a BIT column becomes true. The blob x'414243' arrives as the text "ABC", and the 7
    // in the column without a type stays an integer.
    const std::vector<Variant> expected = {
        Date::fromCivil(2011, 3, 9),
        Date::fromCivil(2011, 3, 9, 13, 30, 0),
        Date(40611.5),  // a number in a date column counts days
        true,
        false,
        Currency::fromRaw(500 * Currency::Scale),
        Currency::fromRaw(12627500),
        Currency::fromRaw(9223372036854775807),  // exact from text, beyond a double
        2.5,
        3.0,  // a whole number in a REAL column is still a double
        0.25,
        -1.5,
        std::numeric_limits<int32_t>::min(),
        3000000000.0,  // an integer beyond 32 bits
        "0012",
        "ABC",
        7,
    };
    ASSERT_EQ(result.columns.size(), expected.size());
    for (std::size_t c = 0; c < expected.size(); ++c) {
        // Rows come in rowid order: row 0 holds the values, row 1 the defaults, which are null
        // whatever the declared type.
        EXPECT_EQ(result.rows[0][c], expected[c]) << result.columns[c];
        EXPECT_TRUE(result.rows[1][c].isNull()) << result.columns[c];
    }
}

TEST_F(SqliteProvider, DateFunctionsForProcedureBodies) {
    auto date = [&](const std::string& argument) {
        return call("Halvoran..Halvo_Date '" + argument + "'").rows.at(0).at(0);
    };
    // The result has a time only if the argument has one, and a date already in year-month-day
    // form comes back unchanged.
    EXPECT_EQ(date("3/9/2011"), Variant("2011-03-09"));
    EXPECT_EQ(date("3/9/2011 1:30:00 PM"), Variant("2011-03-09 13:30:00"));
    EXPECT_EQ(date("2011-03-09"), Variant("2011-03-09"));
    // An empty text gives NULL, whereas a text that is no date makes the whole call fail.
    EXPECT_TRUE(date("").isNull());
    const std::string d = failure(errc::EngineError, [&] { date("tomorrow"); });
    EXPECT_TRUE(has(d, "halvo_date: 'tomorrow' is not a date")) << d;

    const Variant now = call("Halvoran..Halvo_Now").rows.at(0).at(0);
    // The value depends on the clock, so only its form is checked.
    EXPECT_TRUE(std::regex_match(now.toText(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
        << now.toText();
}

TEST_F(SqliteProvider, BusyTimeOutIsHonoured) {
    session_->setCommandTimeout(1);
    // BEGIN IMMEDIATE takes the write lock at once, so the session's write has to wait for it
    // until its own time-out of one second ends.
    admin_->sql("BEGIN IMMEDIATE");
    const auto start = std::chrono::steady_clock::now();
    const std::string d =
        failure(errc::EngineError, [&] { call("Halvoran..Halvo_SaveMember 'A7','Ana'"); });
    const auto waited = std::chrono::steady_clock::now() - start;
    // Code 5 is SQLITE_BUSY.
    EXPECT_TRUE(has(d, "SQLite error 5 ")) << d;
    // The lower bound shows that the call did wait instead of failing at the first try. It lies
    // below the one second set, to leave room for timing differences.
    EXPECT_GE(waited, std::chrono::milliseconds(500));
    EXPECT_LT(waited, std::chrono::seconds(60));  // not the default of 120 s
    admin_->sql("COMMIT");
    // The same call succeeds once the lock is released, so the failed attempt left neither a row
    // with this id nor an unusable session.
    call("Halvoran..Halvo_SaveMember 'A7','Ana'");
    EXPECT_EQ(value("SELECT name FROM member"), "Ana");
}

TEST_F(SqliteProvider, ReadOnlyModeRefusesWrites) {
    auto connection = connectionTo(path_);
    connection.set("Mode", "ReadOnly");
    const auto reader = db::openSqliteSession(connection);
    // Reading works in this mode, so the failure that follows is due to the write and not to the
    // connection.
    EXPECT_EQ(reader->execute("Halvoran..Halvo_CountMembers").rows[0][0], Variant(0));
    failure(errc::EngineError, [&] { reader->execute("Halvoran..Halvo_SaveMember 'A','B'"); });
    EXPECT_EQ(value("SELECT count(*) FROM member"), "0");
}

TEST(SqliteProviderOpen, RefusesFilesThatAreNotClaimsDatabases) {
    testing::TempFolder folder;
    const auto missing = folder.path() / "missing.db";
    const auto plain = folder.path() / "plain.db";
    const auto garbage = folder.path() / "garbage.db";
    // A proper SQLite file that lacks the procedure table, so it passes as a database but not as a
    // claims database.
    Admin(plain.string()).sql("CREATE TABLE member (id TEXT)");
    // The temporary stream writes and closes the file by the end of this statement, before
    // anything opens it.
    std::ofstream(garbage) << "This is not an SQLite database, only a text file of some length.";

    struct Case {
        std::filesystem::path file;
        std::string reason;
    };
    for (const Case& c : {Case{missing, "no such file"}, Case{plain, "is not a claims database"},
                          Case{garbage, "not a database"}}) {
        const std::string d =
            failure(errc::ConnectionFailed, [&] { db::openSqliteSession(connectionTo(c.file)); });
        // The description has to quote the full path as well as give the reason, so that a wrong
        // setting can be traced to its file.
        EXPECT_TRUE(has(d, '"' + c.file.string() + '"') && has(d, c.reason)) << d;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));  // never created
    // Without a Data Source there is no file to try, so the connection string is at fault and the
    // number differs from the one above.
    failure(errc::BadConnectionString, [] { db::openSqliteSession(db::ConnectionString()); });
}

}  // namespace
}  // namespace halvoran
