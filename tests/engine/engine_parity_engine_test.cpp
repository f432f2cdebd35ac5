// The reference claims database answers the same on every engine: the same calls on fresh
// sample databases give the same columns, value types, values and row order, and refuse the
// same bad calls. Runs when a PostgreSQL database is available (HALVORAN_TEST_PG).
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <halvoran/platform/connection_string.hpp>
#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>
#include <halvoran/platform/provider.hpp>

#include "halvoran_database/embedded_files.hpp"
#include "halvoran_database/reference_database.hpp"
#include "support/engines.hpp"

namespace halvoran {

// GoogleTest finds this by argument-dependent lookup when a comparison of values fails, so it
// stands outside the unnamed namespace below. The type name comes first, so that two values with
// the same text but different types can be told apart in the report.
void PrintTo(const Variant& value, std::ostream* out) {
    *out << value.typeName();
    // Null and empty values have no text to add. A value whose conversion throws still prints its
    // type name, because an error escaping from here would hide the mismatch being reported.
    if (value.isNull() || value.isEmpty()) return;
    try {
        *out << " " << value.toText();
    } catch (const Error&) {
    }
}

namespace {

using testing::Contents;
using testing::Engine;
using testing::EngineDatabase;

// One call, made on both engines. `ignored` names result columns that hold the time of the
// call; `command` makes it a procedure command with named arguments.
struct Step {
    // The full call text or, when `command` has arguments, the procedure's name alone.
    std::string call;
    // Only the values of these columns are skipped. The column names themselves must still match
    // on both engines.
    std::vector<std::string> ignored = {};
    // Left empty, the step is executed as plain text, so a command without arguments can't be
    // expressed this way.
    std::vector<db::NamedArgument> command = {};
};

// What a call gave: its rows, or its failure (the number, and the message after the engine's
// own prefix "SQLite error 1 (...): " or "PostgreSQL error P0001: ").
struct Outcome {
    // Stays empty when the call failed, so it means something only while `failed` is false.
    db::Table table;
    bool failed = false;
    int32_t number = 0;
    std::string message;
};

// Cuts up to the first ": " that follows the word "error", so a colon inside the message survives:
// "PostgreSQL error P0001: Unknown: A99" becomes "Unknown: A99". Without "error" the search starts
// at the beginning, and without ": " the text comes back whole.
std::string withoutEnginePrefix(const std::string& description) {
    const auto error = description.find("error");
    const auto colon = description.find(": ", error == std::string::npos ? 0 : error);
    return colon == std::string::npos ? description : description.substr(colon + 2);
}

// Holds one fresh sample database per engine with a session on each, and sends every call to both.
// Changes add up from call to call, so the two stay comparable only as long as neither gets a call
// the other doesn't.
class Engines {
public:
    Engines()
        : sqlite_(Engine::SQLite, Contents::Sample),
          postgresql_(Engine::PostgreSQL, Contents::Sample) {
        sqliteSession_ = open(sqlite_);
        postgresqlSession_ = open(postgresql_);
    }

    // Compares in stages: whether the call failed, then the error number or the column names, the
    // row count and each cell. A failed ASSERT leaves only this method, so the calling test goes
    // on with its next step.
    void expectSame(const Step& step) {
        SCOPED_TRACE(step.call);
        const Outcome a = run(*sqliteSession_, step);
        const Outcome b = run(*postgresqlSession_, step);
        // This has to stop the comparison: if just one side failed, its table is empty and the
        // checks below would only add noise.
        ASSERT_EQ(a.failed, b.failed) << "SQLite: " << a.message << "\nPostgreSQL: " << b.message;
        // Being refused on both engines counts as the same answer. The messages are left out,
        // since an engine may word its own errors differently; expectSameRefusal compares them
        // too.
        if (a.failed) {
            EXPECT_EQ(a.number, b.number);
            return;
        }
        // This check and the next one must end the method on a mismatch, because the loops index
        // the second table with the bounds of the first.
        ASSERT_EQ(a.table.columns, b.table.columns);
        ASSERT_EQ(a.table.rows.size(), b.table.rows.size());
        for (std::size_t r = 0; r < a.table.rows.size(); ++r) {
            for (std::size_t c = 0; c < a.table.columns.size(); ++c) {
                const auto& column = a.table.columns[c];
                if (std::find(step.ignored.begin(), step.ignored.end(), column) !=
                    step.ignored.end()) {
                    continue;
                }
                EXPECT_EQ(a.table.rows[r][c], b.table.rows[r][c])
                    << "row " << r + 1 << ", column " << column;
            }
        }
    }

    // The same refusal text on both engines (a message a procedure gives itself).
    void expectSameRefusal(const Step& step) {
        SCOPED_TRACE(step.call);
        const Outcome a = run(*sqliteSession_, step);
        const Outcome b = run(*postgresqlSession_, step);
        // Stricter than expectSame: a call that both engines accept fails here.
        ASSERT_TRUE(a.failed && b.failed);
        EXPECT_EQ(a.number, b.number);
        EXPECT_EQ(a.message, b.message);
    }

    // Runs outside the two sessions, through the databases' own helper, so the query must be valid
    // SQL on both engines.
    void expectSameScalar(const std::string& query) {
        EXPECT_EQ(sqlite_.scalar(query), postgresql_.scalar(query)) << query;
    }

    // The same tables, each with as many rows.
    void expectSameTables() {
        // Lists SQLite's tables by name, joined with commas. It leaves out halvo_procedure, where
        // this engine keeps its procedure bodies as rows, and sqlite_sequence, SQLite's own
        // bookkeeping table.
        const std::string tables = sqlite_.scalar(
            "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type = "
            "'table' AND name NOT IN ('halvo_procedure', 'sqlite_sequence') ORDER BY name)");
        // A difference in the lists doesn't end the method, so the row counts below are still
        // compared and help to show where the databases part.
        EXPECT_EQ(postgresql_.scalar("SELECT string_agg(tablename, ',' ORDER BY tablename) FROM "
                                     "pg_tables WHERE schemaname = current_schema()"),
                  tables);
        // Walks the comma-separated list: for "audit_log,hospital" the first pass takes positions
        // 0 to 9, the second 10 to 18, and `start` then becomes 19, past the size of 18, which
        // ends the loop. An empty list gives no pass at all.
        std::size_t start = 0;
        while (start < tables.size()) {
            auto end = tables.find(',', start);
            if (end == std::string::npos) end = tables.size();
            expectSameScalar("SELECT count(*) FROM " + tables.substr(start, end - start));
            start = end + 1;
        }
    }

private:
    static std::unique_ptr<db::Session> open(const EngineDatabase& database) {
        auto session = db::openSession(db::ConnectionString::parse(database.connectionString()));
        session->setCommandTimeout(120);
        return session;
    }

    // Turns a thrown Error into data, so that a refusal can be compared like a result. Exceptions
    // of other types pass through and fail the test.
    static Outcome run(db::Session& session, const Step& step) {
        Outcome outcome;
        try {
            outcome.table = step.command.empty()
                                ? session.execute(step.call)
                                : session.executeProcedure(step.call, step.command);
        } catch (const Error& e) {
            outcome.failed = true;
            outcome.number = e.number();
            // The prefix names the engine and its own error code, so messages could never be equal
            // with it left on.
            outcome.message = withoutEnginePrefix(e.description());
        }
        return outcome;
    }

    // The databases are declared before the sessions: members are destroyed in reverse order, so
    // each session is gone before the database it is connected to.
    EngineDatabase sqlite_;
    EngineDatabase postgresql_;
    std::unique_ptr<db::Session> sqliteSession_;
    std::unique_ptr<db::Session> postgresqlSession_;
};

// Each test gets its own pair of databases, so what one test stores can't reach another.
class EngineParity : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp returns at once and keeps GoogleTest from running the test body, so
        // `engines_` is never used while it is null.
        if (!testing::isAvailable(Engine::PostgreSQL)) {
            GTEST_SKIP() << "HALVORAN_TEST_PG names no PostgreSQL database for the tests";
        }
        engines_ = std::make_unique<Engines>();
    }
    std::unique_ptr<Engines> engines_;
};

TEST_F(EngineParity, TheSampleDatabaseHasTheSameTablesAndRows) {
    engines_->expectSameTables();
}

TEST_F(EngineParity, TheSampleDatabaseReadsTheSame) {
    // Besides plain hits, the calls cover an unknown admission, a search text with blanks around
    // it, an empty search text and a doubled apostrophe ('o''n' stands for o'n). A call may also
    // be refused here, provided both engines refuse it with the same number.
    const std::vector<std::string> calls = {
        "Halvoran..Halvo_HospitalInfo",
        "Halvoran..Halvo_ActiveSignatory",
        "Halvoran..Halvo_PatientInfo 'A7'",
        "Halvoran..Halvo_PatientInfo 'A8'",
        "Halvoran..Halvo_PatientInfo 'A9'",
        "Halvoran..Halvo_PatientInfo 'A12'",
        "Halvoran..Halvo_PatientInfo 'nobody'",
        "Halvoran..Halvo_PatientIPList ''",
        "Halvoran..Halvo_PatientIPList ' bau '",
        "Halvoran..Halvo_PatientIPListByID '1000'",
        "Halvoran..Halvo_PatientIPListByID 'A1'",
        "Halvoran..Halvo_PatientOPList '','0','1'",
        "Halvoran..Halvo_PatientOPList 'o''n','1','2'",
        "Halvoran..Halvo_PatientOPListByID '','0','2'",
        "Halvoran..Halvo_PatientPostedIPList '','1','0','0'",
        "Halvoran..Halvo_PatientPostedIPList '','2','1','1'",
        "Halvoran..Halvo_PatientPostedIPList 'b','1','2','0'",
        "Halvoran..Halvo_PatientPostedListIPByID 'A','2','0','1'",
        "Halvoran..Halvo_PatientComputedInOutList '','1','0'",
        "Halvoran..Halvo_PatientComputedInOutList '','0','2'",
        "Halvoran..Halvo_PatientComputedListInOutByID 'A1','0','1'",
        "Halvoran..Halvo_PatientReceivableList '','1'",
        "Halvoran..Halvo_PatientReceivableList '','2'",
        "Halvoran..Halvo_PatientReceivableListByID '1000','2'",
        "Halvoran..Halvo_PatientSubList '100013'",
        "Halvoran..Halvo_TransmittalList '1/1/2011','12/31/2011','x'",
        "Halvoran..Halvo_TransmittalList '2/1/2011','2/28/2011 11:59:59 PM','IP'",
        "Halvoran..Halvo_TransmittalList '1/1/2011','12/31/2011','op'",
        "Halvoran..Halvo_ChargesInfo 'A11','1'",
        "Halvoran..Halvo_ChargesInfo 'A9','2'",
        "Halvoran..Halvo_ChargesInfo 'A13','2'",
        "Halvoran..Halvo_ChargesInfo 'A7','1'",
        "Halvoran..Halvo_MemberInfo 'M-1001'",
        "Halvoran..Halvo_MemberInfo ' M-1002 '",
        "Halvoran..Halvo_EmployerInfo 'E-503'",
        "Halvoran..Halvo_EmployerInfo ''",
        "Halvoran..Halvo_ListMembers '','1'",
        "Halvoran..Halvo_ListMembers 'm-100','2'",
        "Halvoran..Halvo_ListMembers 'D','1'",
        "Halvoran..Halvo_ListMembers '','3'",
        "Halvoran..Halvo_UserInfo 'A10'",
        "Halvoran..Halvo_UserInfo 'A9'",
        "Halvoran..Halvo_UserInfo 'A7'",
        "Halvoran..Halvo_DiagInfo 'A7','1'",
        "Halvoran..Halvo_DiagInfo 'A7','2'",
        "Halvoran..Halvo_DiagInfo 'A8','2'",
        "Halvoran..Halvo_DiagInfo 'A7','3'",
        "Halvoran..Halvo_DoctorInfo 'A7','S'",
        "Halvoran..Halvo_DoctorInfo 'A8','P'",
        "Halvoran..Halvo_PaymentInfo 'A7'",
        "Halvoran..Halvo_GetTempAmounts '1','A7','U1'",
    };
    for (const auto& call : calls) engines_->expectSame({call});
}

TEST_F(EngineParity, TheBenefitComputationGivesTheSameAmounts) {
    // For each admission the temporary rows are created first, then the computation runs, and then
    // both kinds of amounts are read back for five codes. The pairs hold plain C strings, hence
    // the std::string copy before any concatenation.
    for (const auto& [admission, procedure] : {std::pair{"A7", "Halvo_AutoComputeCharges"},
                                               std::pair{"A8", "Halvo_AutoComputeChargesOP"},
                                               std::pair{"A11", "Halvo_AutoComputeCharges"}}) {
        const std::string id = admission;
        // The empty braces are the ignored columns; the third member makes this a command with
        // named arguments. The admission's parameter is @strIdNum here but @IdNum in the
        // computations.
        engines_->expectSame(
            {"Halvoran..Halvo_CreateTempTable", {}, {{"@strIdNum", id}, {"@strUserID", "U1"}}});
        engines_->expectSame(
            {std::string("Halvoran..") + procedure, {}, {{"@IdNum", id}, {"@strUserID", "U1"}}});
        for (const char* code : {"1", "2", "3", "4", "5"}) {
            // For code 3 and admission A7 this gives " '3','A7','U1'", with the leading blank that
            // separates it from the procedure's name.
            const std::string arguments = std::string(" '") + code + "','" + id + "','U1'";
            engines_->expectSame({"Halvoran..Halvo_GetTempActualAmounts" + arguments});
            engines_->expectSame({"Halvoran..Halvo_GetTempAmounts" + arguments});
        }
    }
    // No temporary rows were created for A9 in this test, and A99 below is refused as early as
    // their creation. Both refusals must read the same on the two engines.
    engines_->expectSameRefusal(
        {"Halvoran..Halvo_AutoComputeCharges", {}, {{"@IdNum", "A9"}, {"@strUserID", "U1"}}});
    engines_->expectSameRefusal(
        {"Halvoran..Halvo_CreateTempTable", {}, {{"@strIdNum", "A99"}, {"@strUserID", "U1"}}});
    // Compared between the engines rather than with a fixed number: it shows whether the calls
    // above, the refused ones included, left equally many audit rows.
    engines_->expectSameScalar("SELECT count(*) FROM audit_log");
}

TEST_F(EngineParity, SavedComputationsAndPaymentsReadBackTheSame) {
    // The steps build on each other and must run in this order: the edit names receipt 0042, which
    // the first insert stores. Amounts such as 8000.0001 and 0.0001 use four decimals, so that a
    // difference in rounding would show when they are read back.
    const std::vector<Step> steps = {
        {"Halvoran..Halvo_SaveActualComputation_New 'A7','100007','2500','5250.75','0.3',"
         "'8000.0001','2000','4000','1200.5','5400','500','1250.75','0.0001','2600.0001','U1',"
         "'1','1','90.5','47''562'"},
        {"Halvoran..Halvo_ChargesInfo 'A7','1'"},
        {"Halvoran..Halvo_SaveActualComputation 'A11','100011','1','2','3','4','5','6','7','8',"
         "'9','10','11','12','U2','2'"},
        {"Halvoran..Halvo_ChargesInfo 'A11','1'"},
        {"Halvoran..Halvo_PatientComputedInOutList '','0','0'", {"ComputedAt"}},
        {"Halvoran..Halvo_InsertPayment 'A8','1500','3/9/2011','0042','U1'"},
        {"Halvoran..Halvo_InsertPayment 'A8','250.5','3/10/2011 1:30:00 PM','0043','U1'"},
        {"Halvoran..Halvo_EditPayment 'A8','1499.9999','3/11/2011','0044','0042','U2'"},
        {"Halvoran..Halvo_PaymentInfo 'A8'"},
    };
    for (const auto& step : steps) engines_->expectSame(step);
    // Each of these must be refused with the same text. The first repeats receipt 0043, which the
    // steps above already stored for A8.
    for (const std::string call : {
             "Halvoran..Halvo_InsertPayment 'A8','1','3/9/2011','0043','U1'",
             "Halvoran..Halvo_InsertPayment 'A99','1','3/9/2011','1','U1'",
             "Halvoran..Halvo_EditPayment 'A8','1','3/9/2011','0099','0098','U1'",
             "Halvoran..Halvo_SaveActualComputation 'A7','100008','1','2','3','4','5','6','7','8',"
             "'9','10','11','12','U2','2'",
         }) {
        engines_->expectSameRefusal({call});
    }
    // Values that can't be read as an amount or a date, and an empty receipt number. Only the
    // failure and its number are compared, because the wording may be the engine's own.
    for (const std::string call : {
             "Halvoran..Halvo_InsertPayment 'A8','NaN','3/9/2011','0050','U1'",
             "Halvoran..Halvo_InsertPayment 'A8','1','3/9/2011','','U1'",
             "Halvoran..Halvo_InsertPayment 'A8','1','someday','0051','U1'",
         }) {
        engines_->expectSame({call});  // refused on both
    }
    // Read once more after the refusals: a refused call that still stored something on one engine
    // would show up here.
    engines_->expectSame({"Halvoran..Halvo_PaymentInfo 'A8'"});
    engines_->expectSameScalar("SELECT count(*) FROM audit_log");
}

TEST_F(EngineParity, TransmittalsAndClaimsTheSame) {
    // The order matters: the transmittal is opened, filled, listed and finally dropped. The
    // repeated insert of A9 checks that both engines treat a second insert alike. ClaimDate is
    // ignored because it holds the time of the call.
    const std::vector<Step> steps = {
        {"Halvoran..Halvo_CreateTableTransmittal 'U3','03/31/2011'"},
        {"Halvoran..Halvo_InsertTransmittal 'A9','U3','3/31/2011'"},
        {"Halvoran..Halvo_InsertTransmittal 'A9','U3','3/31/2011'"},
        {"Halvoran..Halvo_TransmittalList '3/1/2011','3/31/2011',''"},
        {"Halvoran..Halvo_UpdateClaimedPatient 'A13','U2'"},
        {"Halvoran..Halvo_PatientInfo 'A13'", {"ClaimDate"}},
        {"Halvoran..Halvo_UserInfo 'A9'"},
        {"Halvoran..Halvo_UserInfo 'A13'"},
        {"Halvoran..Halvo_PatientReceivableList '','2'", {"ClaimDate"}},
        {"Halvoran..Halvo_DropTransmittal"},
    };
    for (const auto& step : steps) engines_->expectSame(step);
    // The first call succeeded among the steps above and must be refused now that the transmittal
    // has been dropped.
    for (const std::string call : {
             "Halvoran..Halvo_InsertTransmittal 'A9','U3','3/31/2011'",
             "Halvoran..Halvo_CreateTableTransmittal 'U9','03/31/2011'",
             "Halvoran..Halvo_UpdateClaimedPatient 'A99','U2'",
         }) {
        engines_->expectSameRefusal({call});
    }
    engines_->expectSameScalar("SELECT count(*) FROM transmittal_claim");
    // Compares the highest number each engine has given to a transmittal, which a count alone
    // would not show.
    engines_->expectSameScalar("SELECT max(transmittal_id) FROM transmittal");
}

// The posting call with `count` values named after the procedure's parameters.
std::string postingCall(const std::string& procedure) {
    // The parameters are read from the embedded SQLite file, so the call follows that file when
    // its parameter list changes.
    std::string file = "sqlite/procedures/" + procedure + ".sql";
    std::string_view text;
    for (const auto& f : refdb::embeddedFiles())
        if (f.path == file) text = f.text;
    const auto source = refdb::readProcedure(file, text);
    std::string call = "Halvoran.." + procedure + " ";
    std::size_t start = 0;
    bool first = true;
    // Expects each name to start with '@' directly after the comma. For "@strIdNum,@strPTB" the
    // first pass finds the comma at 9 and takes 8 characters from position 1, "strIdNum"; the next
    // pass starts at 10.
    while (start < source.parameters.size()) {
        auto end = source.parameters.find(',', start);
        if (end == std::string::npos) end = source.parameters.size();
        const std::string name = source.parameters.substr(start + 1, end - start - 1);
        start = end + 1;
        // The default value carries the parameter's own name, so a value stored in the wrong
        // column shows, and its apostrophe exercises the quoting. The rules below overwrite it,
        // and where several match, the last one wins.
        std::string value = name + " of O'Neil";
        if (name == "strIdNum") value = "A7";
        if (name == "strHospNum") value = "100007";
        if (name == "strPostUser") value = "U1";
        if (name == "strPTB") value = "1";
        if (name.find("Date") != std::string::npos) value = "3/2/2011 2:30:00 PM";
        // Must come after the general date rule, which matches this name too and would otherwise
        // replace the value.
        if (name == "strBirthDate") value = "03/05/1970";
        // Both names have six characters, so both get "D-106". Other six-letter names ending in
        // "Code" are sent empty, which leaves some lines of the claim without a code.
        if (name == "P1Code" || name == "S2Code")
            value = "D-10" + std::to_string(name.size());
        else if (name.size() == 6 && name.substr(2) == "Code")
            value = "";
        // An amount is made from the length of the name, so a name of 12 characters gets 12.25.
        // Names of different length thus get different amounts, while names of equal length share
        // one.
        for (const char* amount : {"Actual", "Hal", "Pat"}) {
            if (name.find(amount) != std::string::npos && name.find("Code") == std::string::npos)
                value = std::to_string(name.size()) + ".25";
        }
        std::string quoted;
        // Doubles each apostrophe, as the call syntax needs: a value ending in O'Neil is sent as
        // O''Neil between its quotes.
        for (char c : value) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        call += (first ? "'" : ",'") + quoted + "'";
        first = false;
    }
    return call;
}

TEST_F(EngineParity, PostingStoresTheSameClaim) {
    // Both forms post the same admission on the same databases, so the second runs on top of what
    // the first one stored.
    for (const std::string procedure : {"Halvo_SavePostedData", "Halvo_SavePostedDataNew"}) {
        engines_->expectSame({postingCall(procedure)});
        engines_->expectSame({"Halvoran..Halvo_ChargesInfo 'A7','2'"});
        engines_->expectSame({"Halvoran..Halvo_UserInfo 'A7'"});
        engines_->expectSame({"Halvoran..Halvo_PatientInfo 'A7'", {"PostDate"}});
        // Plain SQL that both engines understand. As one value is compared per query, the filters
        // on position and line pick out a single row.
        for (const std::string query : {
                 "SELECT count(*) FROM posted_claim WHERE adm_number = 'A7'",
                 "SELECT form FROM posted_claim WHERE adm_number = 'A7'",
                 "SELECT ptb FROM posted_claim WHERE adm_number = 'A7'",
                 "SELECT mem_last_name FROM posted_claim WHERE adm_number = 'A7'",
                 "SELECT count(*) FROM posted_diagnosis WHERE adm_number = 'A7'",
                 "SELECT icd_code FROM posted_diagnosis WHERE adm_number = 'A7' AND position = 5",
                 "SELECT count(*) FROM posted_doctor WHERE adm_number = 'A7'",
                 "SELECT doc_code FROM posted_doctor WHERE adm_number = 'A7' AND line = 5",
                 "SELECT count(*) FROM audit_log WHERE action LIKE 'Halvo_SavePosted%'",
             }) {
            engines_->expectSameScalar(query);
        }
    }
}

std::string lower(std::string text) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which bytes above 127 may be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The parameters of a server function as its file declares them, lower-cased, in order: its
// argument list, or for a function that takes its arguments as one array, the names its body
// gives the array's elements.
std::vector<std::string> serverParameters(const std::string& text) {
    // The argument list is taken up to the first closing parenthesis, so it must not contain one
    // itself. A text without a match gives a marker that equals no real list and appears in the
    // failure output.
    std::smatch header;
    if (!std::regex_search(text, header, std::regex(R"(CREATE FUNCTION (\w+)\(([^)]*)\))"))) {
        return {"(no CREATE FUNCTION)"};
    }
    const std::string list = header[2];
    std::vector<std::string> names;
    // An array parameter has no names of its own, so they come from body lines such as "strIdNum
    // text := arguments[1];".
    if (list.find("VARIADIC") != std::string::npos) {
        const std::regex element(R"((\w+) text := arguments\[(\d+)\];)");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), element);
             it != std::sregex_iterator(); ++it) {
            // The first name must read element 1, the second element 2, and so on. A gap or a swap
            // would assign arguments to the wrong names even if the names themselves looked right.
            if (std::stoul((*it)[2]) != names.size() + 1) return {"(elements out of order)"};
            names.push_back(lower((*it)[1]));
        }
        return names;
    }
    // Only parameters of type text are picked up: "strIdNum text, strUserID text" gives stridnum
    // and struserid. One of another type would be missing from the result and so fail the
    // comparison.
    const std::regex parameter(R"((\w+)\s+text\b)");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), parameter);
         it != std::sregex_iterator(); ++it) {
        names.push_back(lower((*it)[1]));
    }
    return names;
}

TEST(ReferenceDatabaseFiles, EveryProcedureIsOnBothEnginesWithTheSameParameters) {
    // Maps each procedure's name to its server file. The name is read with an empty text, so it
    // comes from the path and not from what the file creates; the check on CREATE FUNCTION below
    // relies on that.
    std::map<std::string, std::string_view> server;
    for (auto path : refdb::sqlFiles("postgresql", "procedures")) {
        for (const auto& f : refdb::embeddedFiles())
            if (f.path == path) server[refdb::readProcedure(path, "").name] = f.text;
    }
    std::size_t embedded = 0;
    for (auto path : refdb::sqlFiles("sqlite", "procedures")) {
        std::string_view text;
        for (const auto& f : refdb::embeddedFiles())
            if (f.path == path) text = f.text;
        const auto procedure = refdb::readProcedure(path, text);
        ++embedded;
        SCOPED_TRACE(procedure.name);
        const auto found = server.find(procedure.name);
        // Has to end the test on a miss, since `found` is dereferenced below.
        ASSERT_NE(found, server.end()) << "no postgresql/procedures/" << procedure.name << ".sql";
        std::vector<std::string> expected;
        std::string name;
        // The added comma flushes the last name: "@IdNum,@strUserID" gives idnum and struserid. A
        // procedure without parameters leaves just the comma, and the empty name is not kept.
        for (char c : procedure.parameters + ",") {
            if (c == ',') {
                if (!name.empty()) expected.push_back(lower(name));
                name.clear();
            } else if (c != '@') {
                name += c;
            }
        }
        const std::string serverText(found->second);
        std::smatch handsOn;
        // The pattern uses [\s\S]* because a dot doesn't match line breaks. A file counts as
        // handing on only if it also names no array elements itself.
        if (std::regex_search(serverText, handsOn,
                              std::regex(R"(takes (\d+) arguments[\s\S]*PERFORM (\w+)\()")) &&
            serverText.find(" text := arguments[") == std::string::npos) {
            // A procedure that hands its arguments on to a shared function checks their count;
            // the shared function names them (compared with the second posting form below).
            EXPECT_EQ(std::stoul(handsOn[1]), expected.size());
        } else {
            // Compares the names in order, as calls pass their values by position.
            EXPECT_EQ(serverParameters(serverText), expected);
        }
        const std::string function = "CREATE FUNCTION " + procedure.name + "(";
        EXPECT_NE(found->second.find(function), std::string_view::npos)
            << "the file creates another function than " << procedure.name;
    }
    // Each SQLite procedure was found on the server by name, so a larger map can only mean extra
    // procedures there.
    EXPECT_EQ(server.size(), embedded) << "procedures on the server only";
}

TEST(ReferenceDatabaseFiles, TheSharedPostingFunctionNamesTheSecondFormsParameters) {
    std::string shared, second;
    for (const auto& f : refdb::embeddedFiles()) {
        if (f.path == "postgresql/schema/85_post_claim.sql") shared = std::string(f.text);
        if (f.path == "sqlite/procedures/Halvo_SavePostedDataNew.sql")
            second = refdb::readProcedure(f.path, f.text).parameters;
    }
    // Without this, a renamed schema file would show up only as a confusing difference in
    // parameters.
    ASSERT_FALSE(shared.empty());
    std::vector<std::string> expected;
    std::string name;
    for (char c : second + ",") {
        if (c == ',') {
            if (!name.empty()) expected.push_back(lower(name));
            name.clear();
        } else if (c != '@') {
            name += c;
        }
    }
    // The shared function takes two parameters of its own before the claim's values. Replacing
    // them with VARIADIC makes serverParameters read the names from the array elements in the body
    // instead of the argument list.
    EXPECT_EQ(serverParameters(std::regex_replace(
                  shared, std::regex(R"(\(form integer, procedure_name text, )"), "(VARIADIC ")),
              expected);
}

}  // namespace
}  // namespace halvoran
