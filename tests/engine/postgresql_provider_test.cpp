// The database server's provider against fresh databases on the server that HALVORAN_TEST_PG
// names; skipped when it names none.
#include <chrono>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <halvoran/claim/cls_halvoran.hpp>
#include <halvoran/platform/connection_string.hpp>
#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>
#include <halvoran/platform/provider.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/engines.hpp"

namespace halvoran {

// GoogleTest finds this overload by the namespace of Variant, so it has to stay in halvoran,
// outside the unnamed namespace. It prints the type before the value, which tells a text "5" from
// a number 5 in a failure message.
void PrintTo(const Variant& value, std::ostream* out) {
    *out << value.typeName();
    // Null and empty values print as their type name alone. A value whose toText() throws an Error
    // does the same, so that printing a failed comparison does not hide it behind an exception.
    if (value.isNull() || value.isEmpty()) return;
    try {
        *out << " " << value.toText();
    } catch (const Error&) {
    }
}

namespace {

using db::Table;
using testing::Contents;
using testing::Engine;
using testing::EngineDatabase;

// Procedures of the tests' own, next to the reference ones.
constexpr const char* kSchema = R"sql(
CREATE TABLE typed (d date, ts timestamp, tz timestamptz, b boolean, m numeric(19,4),
  mt numeric, r double precision, f real, i2 smallint, i4 integer, i8 bigint, big bigint,
  t text, vc varchar(10), ch char(3), u uuid);
INSERT INTO typed VALUES ('2011-03-09', '2011-03-09 13:30:00', '2011-03-09 13:30:00+00', true,
  1262.75, '922337203685477.5807', 2.5, 0.25, -7, -2147483648, 2147483647, 3000000000,
  '0012', 'abc', 'ab', '00000000-0000-0000-0000-000000000001');
INSERT INTO typed DEFAULT VALUES;
CREATE FUNCTION halvo_types() RETURNS SETOF typed LANGUAGE sql AS
  $$ SELECT * FROM typed ORDER BY d NULLS LAST $$;

CREATE TABLE note (id text PRIMARY KEY, body text NOT NULL CHECK (body <> 'forbidden'));
CREATE FUNCTION halvo_savenote(strIdNum text, strBody text)
RETURNS TABLE ("Id" text, "Body" text) LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO note (id, body) VALUES (strIdNum, strBody);
  RETURN QUERY SELECT n.id, n.body FROM note n WHERE n.id = strIdNum;
END $$;
CREATE FUNCTION halvo_note(strIdNum text) RETURNS TABLE ("Body" text) LANGUAGE sql AS
  $$ SELECT body FROM note WHERE id = strIdNum $$;
CREATE FUNCTION halvo_echo(a text, b text)
RETURNS TABLE (a text, b text, ab text, kind text) LANGUAGE sql AS
  $$ SELECT a, b, a || b, pg_typeof(a)::text $$;
CREATE FUNCTION halvo_countnotes() RETURNS TABLE (n bigint) LANGUAGE sql AS
  $$ SELECT count(*) FROM note $$;
CREATE FUNCTION halvo_savethenfail(strIdNum text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO note (id, body) VALUES (strIdNum, 'first');
  INSERT INTO note (id, body) VALUES (strIdNum || '-2', 'forbidden');
END $$;
CREATE FUNCTION halvo_refuse(strWhy text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO halvo_check (message) SELECT halvo_fail('Refused: ' || strWhy);
END $$;
CREATE FUNCTION halvo_sleep(strSeconds text) RETURNS void LANGUAGE sql AS
  $$ SELECT pg_sleep(strSeconds::double precision) $$;
CREATE FUNCTION halvo_callsmissing() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM no_such_function(1);
END $$;
CREATE FUNCTION halvo_many(VARIADIC arguments text[])
RETURNS TABLE (n integer, last text) LANGUAGE sql AS
  $$ SELECT cardinality(arguments), arguments[cardinality(arguments)] $$;
)sql";

// Runs `action`, which must fail with `number`; returns the description.
template <typename Action>
std::string failure(int32_t number, Action action) {
    // A wrong number is reported, but the description is still returned, so the caller's checks on
    // the text run too. Exceptions other than Error pass through and end the test.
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

// Gives each test a fresh sample database with the procedures of kSchema added, and one session to
// it. The session is what is tested; checks of stored data go through the database object instead,
// so they do not depend on the session's own view or on its still being alive.
class PostgresqlProvider : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp leaves the test body out, but TearDown still runs. Both pointers are
        // then null, and resetting them does nothing.
        if (!testing::isAvailable(Engine::PostgreSQL)) {
            GTEST_SKIP() << "HALVORAN_TEST_PG names no PostgreSQL database for the tests";
        }
        // Connections the library still holds would point at an earlier test's database, so they
        // are closed before a new one is made. The schema goes in before the session is opened.
        modHalvoran::closeAll();
        database_ = std::make_unique<EngineDatabase>(Engine::PostgreSQL, Contents::Sample);
        database_->exec(kSchema);
        session_ = open(database_->connectionString());
    }
    void TearDown() override {
        // The reverse of SetUp: the library's connections and the test's session are let go before
        // the database they use.
        modHalvoran::closeAll();
        session_.reset();
        database_.reset();
    }

    static std::unique_ptr<db::Session> open(const std::string& connection) {
        return db::openSession(db::ConnectionString::parse(connection));
    }
    // The test database's connection string with one pair changed.
    std::string with(const std::string& key, const std::string& value) const {
        return testing::withPair(database_->connectionString(), key, value);
    }
    std::string password() const {
        return db::ConnectionString::parse(database_->connectionString()).get("Password", "");
    }

    // Runs in the session under test, while scalar() below asks through the database object. A row
    // seen by scalar() was therefore committed, not just visible within the session.
    Table call(const std::string& text) { return session_->execute(text); }
    std::string scalar(const std::string& query) { return database_->scalar(query); }

    // Members are destroyed in reverse order, so the session, declared second, goes before its
    // database even without TearDown.
    std::unique_ptr<EngineDatabase> database_;
    std::unique_ptr<db::Session> session_;
};

TEST_F(PostgresqlProvider, BindsArgumentsByPositionAsText) {
    // The unquoted 5 is bound as text just like the quoted argument: pg_typeof reports text, and
    // joining the two gives "5-1.5" rather than a sum.
    const Table echo = call("Halvoran..Halvo_Echo 5,'-1.5'");
    EXPECT_EQ(echo.columns, (std::vector<std::string>{"a", "b", "ab", "kind"}));
    ASSERT_EQ(echo.rows.size(), 1u);
    EXPECT_EQ(echo.rows[0], (std::vector<Variant>{"5", "-1.5", "5-1.5", "text"}));

    // Catalog and procedure names match in any case. The result columns keep their capitals
    // because the function declares them in double quotes; PostgreSQL folds unquoted names to
    // lower case.
    const Table saved = call("halvoran..HALVO_SAVENOTE 'A7','Ana'");
    EXPECT_EQ(saved.columns, (std::vector<std::string>{"Id", "Body"}));
    EXPECT_EQ(saved.rows, (std::vector<std::vector<Variant>>{{"A7", "Ana"}}));
}

TEST_F(PostgresqlProvider, BindsNamedArgumentsWithoutRegardToCase) {
    // The arguments come in the reverse of the declared order and in other capitals, so a match by
    // position would store the id as the body.
    session_->executeProcedure("Halvoran..Halvo_SaveNote",
                               {{"@STRBODY", "Ben"}, {"@strIdNum", "B1"}});
    EXPECT_EQ(scalar("SELECT body FROM note WHERE id = 'B1'"), "Ben");
}

TEST_F(PostgresqlProvider, ColumnsConvertByTheirTypes) {
    // The procedure sorts by d with nulls last, so the filled row is row 0 and the row of
    // defaults, null in every column, is row 1.
    const Table result = call("Halvoran..Halvo_Types");
    ASSERT_EQ(result.rows.size(), 2u);
    // One value per column of typed, in column order. Raw currency counts ten-thousandths: 1262.75
    // is 12627500. The int32 limits arrive as integers even from a bigint column, while 3000000000
    // no longer fits and becomes a double. The char(3) value 'ab' comes back padded to three
    // characters.
    const std::vector<Variant> expected = {
        Date::fromCivil(2011, 3, 9),
        Date::fromCivil(2011, 3, 9, 13, 30, 0),
        Date(),  // the time in the session's time zone: only its type is compared
        true,
        Currency::fromRaw(12627500),
        Currency::fromRaw(std::numeric_limits<int64_t>::max()),  // exact, beyond a double
        2.5,
        0.25,
        int32_t(-7),
        std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int32_t>::max(),
        3000000000.0,  // an integer beyond 32 bits
        "0012",
        "abc",
        "ab ",
        "00000000-0000-0000-0000-000000000001",
    };
    ASSERT_EQ(result.columns.size(), expected.size());
    for (std::size_t c = 0; c < expected.size(); ++c) {
        if (result.columns[c] != "tz") {
            EXPECT_EQ(result.rows[0][c], expected[c]) << result.columns[c];
        }
        EXPECT_TRUE(result.rows[1][c].isNull()) << result.columns[c];
    }
    // The tz value was left out of the comparison above, so its type is checked here by itself.
    EXPECT_EQ(result.rows[0][2].type(), Variant::Type::Date);
}

TEST_F(PostgresqlProvider, ArgumentsThatDoNotMatchTheParametersAreRefused) {
    auto positional = [&](const std::string& text) {
        return failure(errc::ArgumentCount, [&] { call(text); });
    };
    auto named = [&](std::vector<db::NamedArgument> arguments) {
        return failure(errc::ArgumentCount,
                       [&] { session_->executeProcedure("Halvoran..Halvo_SaveNote", arguments); });
    };
    // The description counts parameters from one: "2 of 2" says that the second, strBody, got no
    // argument. Its name appears in lower case because PostgreSQL folded it when the function was
    // created.
    std::string d = positional("Halvoran..Halvo_SaveNote 'A7'");
    EXPECT_TRUE(has(d, "Halvo_SaveNote") && has(d, "@strbody") && has(d, "2 of 2")) << d;
    // Four arguments for two parameters leave two too many.
    d = positional("Halvoran..Halvo_SaveNote 'A7','Ana','x','y'");
    EXPECT_TRUE(has(d, "Halvo_SaveNote") && has(d, "2 arguments too many")) << d;
    d = positional("Halvoran..Halvo_CountNotes 1");
    EXPECT_TRUE(has(d, "Halvo_CountNotes")) << d;
    d = named({{"@strIdNum", "A7"}});
    EXPECT_TRUE(has(d, "Halvo_SaveNote") && has(d, "@strbody")) << d;
    d = named({{"@strIdNum", "A7"}, {"@strBody", "Ana"}, {"@strAge", "3"}});
    EXPECT_TRUE(has(d, "@strage")) << d;
    // Names are compared without regard to case, so @STRIDNUM is a second value for @strIdNum. It
    // is refused rather than letting one of the two win.
    d = named({{"@strIdNum", "A7"}, {"@STRIDNUM", "A8"}, {"@strBody", "x"}});
    EXPECT_TRUE(has(d, "twice")) << d;
    d = named({{"@str Body", "x"}, {"@strIdNum", "A7"}});
    EXPECT_TRUE(has(d, "@str Body")) << d;
    // Each refusal came before the procedure ran, so no note was stored.
    EXPECT_EQ(scalar("SELECT count(*) FROM note"), "0");
}

TEST_F(PostgresqlProvider, UnknownProceduresAreNamed) {
    std::string d = failure(errc::ProcedureNotFound, [&] { call("Halvoran..Halvo_Nope 'x'"); });
    EXPECT_TRUE(has(d, "Halvo_Nope")) << d;
    // A function the body calls that does not exist is the engine's error, not the call's.
    d = failure(errc::EngineError, [&] { call("Halvoran..Halvo_CallsMissing"); });
    // 42883 is PostgreSQL's state for an undefined function. A missing procedure and a missing
    // function inside a body can both lead to it, so the state alone cannot decide which error the
    // caller gets.
    EXPECT_TRUE(has(d, "PostgreSQL error 42883: ") && has(d, "no_such_function")) << d;
}

TEST_F(PostgresqlProvider, ErrorsCarryTheSqlStateAndTheServersMessage) {
    struct Case {
        std::string call;
        std::string description;
    };
    // The four cases are an error raised on purpose, a constraint broken by the second insert of a
    // body, an amount that is no number, and a date with day 40. Descriptions are compared whole,
    // since state, message and procedure name have to appear in this order.
    for (const Case& c : {
             Case{"Halvoran..Halvo_Refuse 'no reason'",
                  "PostgreSQL error P0001: Refused: no reason in procedure Halvo_Refuse"},
             Case{"Halvoran..Halvo_SaveThenFail 'N1'",
                  "PostgreSQL error 23514: new row for relation \"note\" violates check "
                  "constraint \"note_body_check\" in procedure Halvo_SaveThenFail"},
             Case{"Halvoran..Halvo_InsertPayment 'A8','lots','3/9/2011','0050','U1'",
                  "PostgreSQL error P0001: the amount 'lots' is not a currency amount in "
                  "procedure Halvo_InsertPayment"},
             Case{"Halvoran..Halvo_InsertPayment 'A8','5','3/40/2011','0050','U1'",
                  "PostgreSQL error P0001: halvo_date: '3/40/2011' is not a date in procedure "
                  "Halvo_InsertPayment"},
         }) {
        EXPECT_EQ(failure(errc::EngineError, [&] { call(c.call); }), c.description);
    }
    // Each failed call is undone whole, and the session goes on.
    EXPECT_EQ(scalar("SELECT count(*) FROM note"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM payment WHERE adm_number = 'A8'"), "0");
    // Asked through the session itself, this shows that it still takes calls after four errors.
    EXPECT_EQ(call("Halvoran..Halvo_CountNotes").rows[0][0], Variant(0));
}

TEST_F(PostgresqlProvider, WritesReturnNoRowsAndReadsSeeThem) {
    const Table written = call(
        "Halvoran..Halvo_InsertPayment 'A8','1262.75','3/9/2011 1:30:00 PM',"
        "'0050','U1'");
    // A procedure that returns void gives a table without columns, which differs from a query that
    // found no rows.
    EXPECT_TRUE(written.columns.empty());
    EXPECT_TRUE(written.rows.empty());
    const Table paid = call("Halvoran..Halvo_PaymentInfo 'A8'");
    EXPECT_EQ(paid.columns, (std::vector<std::string>{"Amount", "DatePaid", "ORNumber"}));
    // Amount and date went in as text and come back as a Currency and a Date with its time of day,
    // while the receipt number stays text and keeps its leading zeros.
    EXPECT_EQ(paid.rows,
              (std::vector<std::vector<Variant>>{
                  {Currency::parse("1262.75"), Date::fromCivil(2011, 3, 9, 13, 30, 0), "0050"}}));
}

TEST_F(PostgresqlProvider, CatalogMustBeTheConnections) {
    const std::string d = failure(errc::CatalogMismatch, [&] { call("Claims..Halvo_CountNotes"); });
    EXPECT_TRUE(has(d, "Claims") && has(d, "Halvoran")) << d;

    // The same database is opened under another catalog name. The name in a call is checked
    // against the connection's Initial Catalog, so CLAIMS now matches, in any case, and Halvoran
    // no longer does.
    const auto claims = open(with("Initial Catalog", "Claims"));
    EXPECT_EQ(claims->execute("CLAIMS..Halvo_CountNotes").rows.size(), 1u);
    failure(errc::CatalogMismatch, [&] { claims->execute("Halvoran..Halvo_CountNotes"); });
}

TEST_F(PostgresqlProvider, TextsThatAreNotCallsNeverReachTheServer) {
    call("Halvoran..Halvo_SaveNote 'M1','Ana'");
    // With the session's server side gone, any text that reached the server would fail with a
    // lost connection; these are refused before that.
    database_->endOtherSessions();
    // Besides plain SQL and a second statement after a call, small departures from the call form
    // are refused too: a trailing space, a space after the comma, an unclosed quote, parentheses,
    // a quoted procedure name and an unquoted word as argument.
    for (const std::string text :
         {"DELETE FROM note", "Halvoran..Halvo_SaveNote 'M2','Ben'; DELETE FROM note",
          "Halvoran..Halvo_SaveNote 'M2','Ben' ", "Halvoran..Halvo_SaveNote 'M2', 'Ben'",
          "Halvoran..Halvo_SaveNote 'M2','Ben", "Halvoran..Halvo_SaveNote('M2')",
          "Halvoran..\"Halvo_SaveNote\" 'M2','Ben'", "Halvoran..Halvo_SaveNote 'M2',Ben"}) {
        failure(errc::CallRefused, [&] { call(text); });
    }
    // A well-formed call does reach for the server and fails as lost, which proves that the
    // refusals above were not made there.
    failure(errc::ConnectionLost, [&] { call("Halvoran..Halvo_CountNotes"); });
    EXPECT_EQ(scalar("SELECT string_agg(id, ',') FROM note"), "M1");
}

TEST_F(PostgresqlProvider, TextsAreStoredAndReadBackUnchanged) {
    // A fingerprint of the whole patient table. The fixed order inside string_agg makes it
    // repeatable, so an equal value later means that no text below touched the table.
    const std::string checksum =
        "SELECT md5(string_agg(p::text, '|' ORDER BY hosp_number)) FROM patient p";
    const std::string before = scalar(checksum);
    std::string longText;
    // Grows past 10000 bytes with numbered pieces and is then cut to exactly that length. The
    // numbering makes a lost or repeated stretch show up, which a run of one letter would not.
    for (int i = 0; longText.size() < 10000; ++i) longText += "line " + std::to_string(i) + ";";
    longText.resize(10000);
    const std::vector<std::string> texts = {
        "O'Brien",
        "'); DROP TABLE payment; --",
        "x'); DELETE FROM note; --",
        "Peña Ñiño, 東京 – ✓ 😀",
        "\"quoted\" \\ backslash $1 %s",
        longText,
    };
    for (std::size_t k = 0; k < texts.size(); ++k) {
        std::string literal;
        // Doubles each apostrophe as a call's quoted argument needs: O'Brien becomes O''Brien.
        // Working byte by byte does not harm the UTF-8 texts, because no byte of a multi-byte
        // character equals an apostrophe.
        for (char c : texts[k]) literal += c == '\'' ? std::string("''") : std::string(1, c);
        const std::string id = "T" + std::to_string(k);
        // Texts alternate between the two ways of calling: even ones are written into the call
        // text with apostrophes doubled, odd ones are passed as named values exactly as they are.
        if (k % 2 == 0) {
            call("Halvoran..Halvo_SaveNote '" + id + "','" + literal + "'");
        } else {
            session_->executeProcedure("Halvoran..Halvo_SaveNote",
                                       {{"@strIdNum", id}, {"@strBody", texts[k]}});
        }
        const Table read = call("Halvoran..Halvo_Note '" + id + "'");
        ASSERT_EQ(read.rows.size(), 1u);
        EXPECT_EQ(read.rows[0][0], Variant(texts[k]));
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM note"), std::to_string(texts.size()));
    EXPECT_EQ(scalar("SELECT count(*) FROM payment"), "2");
    EXPECT_EQ(scalar(checksum), before);

    // Through a reference procedure: a receipt number and a user with apostrophes and SQL.
    call(
        "Halvoran..Halvo_InsertPayment 'A8','10','3/9/2011','''); DROP TABLE payment; --',"
        "'Peña O''Brien'");
    EXPECT_EQ(call("Halvoran..Halvo_PaymentInfo 'A8'").rows.at(0).at(2),
              Variant("'); DROP TABLE payment; --"));
    EXPECT_EQ(scalar("SELECT recorded_by FROM payment WHERE adm_number = 'A8'"), "Peña O'Brien");
    // The two sample payments and the one just inserted.
    EXPECT_EQ(scalar("SELECT count(*) FROM payment"), "3");
}

TEST_F(PostgresqlProvider, ATextWithNulIsRefusedNotCut) {
    // The explicit length 5 keeps the part after the NUL; built from the literal alone, the string
    // would end at "ab". PostgreSQL text cannot hold a NUL, so a refusal is the alternative to
    // storing a shortened value.
    const std::string d = failure(errc::EngineError, [&] {
        session_->executeProcedure("Halvoran..Halvo_SaveNote",
                                   {{"@strIdNum", "Z"}, {"@strBody", std::string("ab\0cd", 5)}});
    });
    EXPECT_TRUE(has(d, "NUL")) << d;
    EXPECT_EQ(scalar("SELECT count(*) FROM note"), "0");
}

TEST_F(PostgresqlProvider, CallsOfMoreArgumentsThanAFunctionTakesArriveWhole) {
    // PostgreSQL limits a function call to 100 arguments by default. The 120 values have to arrive
    // in the variadic array complete and in order: its length is 120 and its last element "120".
    std::string text = "Halvoran..Halvo_Many ";
    for (int k = 1; k <= 120; ++k) text += (k > 1 ? ",'" : "'") + std::to_string(k) + "'";
    const Table result = call(text);
    EXPECT_EQ(result.rows, (std::vector<std::vector<Variant>>{{int32_t(120), "120"}}));
    EXPECT_EQ(call("Halvoran..Halvo_Many 'a','b'").rows,
              (std::vector<std::vector<Variant>>{{int32_t(2), "b"}}));
}

TEST_F(PostgresqlProvider, RedefinedProceduresTakeEffectAtTheNextCall) {
    // The calls before the change matter: they make the session use the old definition, so that a
    // stale one would show afterwards.
    call("Halvoran..Halvo_SaveNote 'A7','Ana'");
    EXPECT_EQ(call("Halvoran..Halvo_Note 'A7'").rows[0][0], Variant("Ana"));
    database_->exec(
        "CREATE OR REPLACE FUNCTION halvo_note(strIdNum text) RETURNS TABLE (\"Body\" text) "
        "LANGUAGE sql AS $$ SELECT upper(body) FROM note WHERE id = strIdNum $$");
    // The replaced function returns the same columns, and its new body takes effect in the session
    // that was already open.
    EXPECT_EQ(call("Halvoran..Halvo_Note 'A7'").rows[0][0], Variant("ANA"));
    // Other result columns: the statement prepared before is prepared again.
    database_->exec(
        "DROP FUNCTION halvo_note(text); CREATE FUNCTION halvo_note(strIdNum text) RETURNS TABLE "
        "(\"Body\" text, \"Size\" integer) LANGUAGE sql AS $$ SELECT body, length(body) FROM "
        "note WHERE id = strIdNum $$");
    const Table result = call("Halvoran..Halvo_Note 'A7'");
    EXPECT_EQ(result.columns, (std::vector<std::string>{"Body", "Size"}));
    EXPECT_EQ(result.rows, (std::vector<std::vector<Variant>>{{"Ana", int32_t(3)}}));
}

TEST_F(PostgresqlProvider, TheCommandTimeOutIsTheStatementTimeOut) {
    // The limit is in seconds: one second ends a sleep of five. 57014 is PostgreSQL's state for a
    // cancelled statement, which the provider reports as Timeout instead of a general engine
    // error.
    session_->setCommandTimeout(1);
    const std::string d = failure(errc::Timeout, [&] { call("Halvoran..Halvo_Sleep '5'"); });
    EXPECT_TRUE(has(d, "PostgreSQL error 57014: ") && has(d, "Halvo_Sleep")) << d;
    // After the time-out the session is still usable, and 0 is an accepted limit under which the
    // short sleep finishes. Negative values are refused.
    session_->setCommandTimeout(0);
    call("Halvoran..Halvo_Sleep '0.1'");
    failure(errc::InvalidArgument, [&] { session_->setCommandTimeout(-1); });
}

TEST_F(PostgresqlProvider, ALostConnectionFailsTheNextCallsAtOnce) {
    call("Halvoran..Halvo_SaveNote 'A7','Ana'");
    database_->endOtherSessions();  // what a server's stop or restart does to its clients
    const auto start = std::chrono::steady_clock::now();
    // The first call after the loss names the procedure that met it. Later ones fail with advice
    // to reconnect, and so does setting the time-out: the session does not reconnect by itself.
    std::string d = failure(errc::ConnectionLost, [&] { call("Halvoran..Halvo_Note 'A7'"); });
    EXPECT_TRUE(has(d, "connection to the PostgreSQL server was lost") && has(d, "Halvo_Note"))
        << d;
    d = failure(errc::ConnectionLost, [&] { call("Halvoran..Halvo_CountNotes"); });
    EXPECT_TRUE(has(d, "open the connection again")) << d;
    failure(errc::ConnectionLost, [&] { session_->setCommandTimeout(5); });
    // A guard against a hang, far above the time a failed call takes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

    // The connection opened again works.
    session_ = open(database_->connectionString());
    // The note saved before the loss is still there, since its call had been committed.
    EXPECT_EQ(call("Halvoran..Halvo_Note 'A7'").rows[0][0], Variant("Ana"));
}

TEST_F(PostgresqlProvider, NoErrorShowsThePassword) {
    // The wrong password contains the real one, so one search for the real one finds either of
    // them in a message. An empty password would be found in any text, so the test needs a
    // connection that has one.
    const std::string secret = "Wr0ng-" + password();
    struct Case {
        std::string connection;
        int32_t number;
    };
    // Each case places the password where an error message might quote it: as password, as user
    // name, within a database name, and where a port or a time-out in seconds belongs.
    for (const Case& c : {
             Case{with("Password", secret), errc::ConnectionFailed},
             Case{testing::withPair(with("Password", secret), "User ID", secret),
                  errc::ConnectionFailed},
             Case{with("Database", "no_such_" + password()), errc::ConnectionFailed},
             Case{with("Port", password()), errc::BadConnectionString},
             Case{with("Connect Timeout", password()), errc::BadConnectionString},
         }) {
        const std::string d = failure(c.number, [&] { open(c.connection); });
        EXPECT_FALSE(has(d, password())) << d;
    }
    // Through the library's connection, relabelled by InitConnection.
    clsHalvoran record;
    // The library's own entry point reports its own source but keeps the server's reason, so a
    // caller can still tell a rejected login from other failures.
    try {
        record.InitConnection(with("Password", secret));
        ADD_FAILURE() << "connected with a wrong password";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errc::ConnectionFailed);
        EXPECT_EQ(e.source(), "Halvoran.InitConnection");
        EXPECT_TRUE(has(e.description(), "password authentication failed")) << e.description();
        EXPECT_FALSE(has(e.description(), secret)) << e.description();
    }
}

TEST_F(PostgresqlProvider, ConnectionValuesAreNeverReadAsOptions) {
    // A value that libpq would read as conninfo text if it were ever concatenated into one.
    const std::string d = failure(errc::ConnectionFailed, [&] {
        // The value starts with the real database name in quotes, followed by an option. Pasted
        // into a conninfo text it would connect; taken whole it is the name of a database that
        // does not exist, and that is the error expected.
        open(with("Database",
                  "'" + scalar("SELECT current_database()") + "' options='-c search_path=evil'"));
    });
    EXPECT_TRUE(has(d, "does not exist")) << d;
}

TEST_F(PostgresqlProvider, ADatabaseWithoutTheClaimsSchemaIsRefused) {
    // The server accepts this connection, so the refusal comes from a check of the contents: a
    // database without the claims schema fails at opening and not at the first call.
    EngineDatabase empty(Engine::PostgreSQL, Contents::Empty);
    const std::string d = failure(errc::ConnectionFailed, [&] { open(empty.connectionString()); });
    EXPECT_TRUE(has(d, "is not a claims database")) << d;
    // With neither database nor user named, the string itself is at fault, which has a number of
    // its own, apart from a failed connection.
    failure(errc::BadConnectionString, [&] { open("Provider=PostgreSQL;Host=127.0.0.1"); });
}

TEST_F(PostgresqlProvider, InitConnectionLoadsTheSampleHospitalAndSignatory) {
    clsHalvoran record;
    // One call both connects and loads the record's hospital and signatory; nothing else is called
    // before they are read below.
    ASSERT_TRUE(record.InitConnection(database_->connectionString()));
    EXPECT_EQ(record.Hospital()->HospitalName(), "St. Brigid's General Hospital");
    EXPECT_EQ(record.Hospital()->Address(), "14 Mabini Street, San Roque, Tagum, Davao del Norte");
    EXPECT_EQ(record.Hospital()->AccrNumber(), "H-2011-0457");
    EXPECT_EQ(record.Hospital()->Beds(), "120");
    EXPECT_EQ(record.Hospital()->Category(), "T");
    EXPECT_EQ(record.Hospital()->ZipCode(), "8100");
    EXPECT_EQ(record.Hospital()->Category2(), "");
    EXPECT_EQ(record.Signatory()->SignatoryName(), "Dr. Rafael O'Brien Santos");
    EXPECT_EQ(record.Signatory()->OfficialCapacity(), "Medical Director");
}

}  // namespace
}  // namespace halvoran
