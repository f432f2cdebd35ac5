/*
 * Turns a call, given as one text or as a procedure name with named arguments, into a table of
 * results. Both entry points check the catalog, fetch the procedure and line the arguments up with
 * its declared parameters before run opens a savepoint and steps the body. Errors after that point
 * are undone by abandonCall and rethrown. Calls share the session's prepared control statements,
 * so they follow one another and do not overlap.
 */
#include "platform/providers/sqlite/sqlite_session.hpp"

#include <climits>
#include <utility>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/call_parser.hpp"
#include "platform/providers/sqlite/sqlite_error.hpp"
#include "platform/providers/sqlite/sqlite_types.hpp"

namespace halvoran::db::sqlite {
namespace {

// Folds only the ASCII letters, as the NOCASE collation of the lookup does, so spellings that
// match there share one cache key.
std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length, so that sqlite3_column_bytes counts the UTF-8 form.
    // The engine's buffer does not outlive the row, hence the copy.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::string arguments(std::size_t count) {
    if (count == 0) return "no arguments";
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

}  // namespace

SqliteSession::SqliteSession(DatabaseHandle db, std::string catalog)
    : db_(std::move(db)), catalog_(std::move(catalog)) {
    lookup_ = prepare(
        "SELECT name, parameters, body FROM halvo_procedure WHERE name = ?1 COLLATE NOCASE");
    savepoint_ = prepare("SAVEPOINT halvo_call");
    release_ = prepare("RELEASE halvo_call");
    rollbackTo_ = prepare("ROLLBACK TO halvo_call");
}

StatementHandle SqliteSession::prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    StatementHandle statement(raw);
    if (rc != SQLITE_OK) throw engineError(db_.get(), rc);
    return statement;
}

Table SqliteSession::execute(const std::string& callText) {
    const ParsedCall call = parseCallText(callText);
    checkCatalog(call, catalog_);
    Procedure& target = procedure(call.procedure);
    const auto& parameters = target.parameters();
    const std::size_t given = call.arguments.size();
    // Names the first parameter left without an argument: with 3 declared and 1 given,
    // parameters[1] is reported as "2 of 3".
    if (given < parameters.size()) {
        throw Error(errc::ArgumentCount, kSource,
                    "Procedure " + target.name() + " expects the parameter " + parameters[given] +
                        " (" + std::to_string(given + 1) + " of " +
                        std::to_string(parameters.size()) + "), which the call does not give");
    }
    if (given > parameters.size()) {
        throw Error(errc::ArgumentCount, kSource,
                    "Procedure " + target.name() + " takes " + arguments(parameters.size()) +
                        "; the call gives " + arguments(given - parameters.size()) + " too many");
    }
    std::vector<const std::string*> values;
    values.reserve(given);
    for (const auto& argument : call.arguments) values.push_back(&argument);
    return run(target, values);
}

Table SqliteSession::executeProcedure(const std::string& procedureText,
                                      const std::vector<NamedArgument>& arguments) {
    const ParsedCall call = parseProcedureName(procedureText);
    checkCatalog(call, catalog_);
    Procedure& target = procedure(call.procedure);
    // One slot per declared parameter, in call order; nullptr marks one not given yet. The loop
    // finds duplicates by it and the later check finds gaps, so run receives no null pointer.
    std::vector<const std::string*> values(target.parameters().size(), nullptr);
    for (const auto& argument : arguments) {
        // "id" and "@id" both become "@id" and the search ignores case, so giving "id" and "@ID"
        // counts as the same parameter twice.
        const std::string name = parameterName(argument.name);
        const auto index = target.parameterIndex(name);
        if (!index) {
            throw Error(errc::ArgumentCount, kSource,
                        "Procedure " + target.name() + " has no parameter " + name);
        }
        if (values[*index] != nullptr) {
            throw Error(errc::ArgumentCount, kSource,
                        "The command gives the parameter " + name + " of procedure " +
                            target.name() + " twice");
        }
        values[*index] = &argument.value;
    }
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (values[k] == nullptr) {
            throw Error(errc::ArgumentCount, kSource,
                        "Procedure " + target.name() + " expects the parameter " +
                            target.parameters()[k] + ", which the command does not give");
        }
    }
    return run(target, values);
}

void SqliteSession::setCommandTimeout(int seconds) {
    if (seconds < 0) {
        throw Error(
            errc::InvalidArgument, kSource,
            "The command time-out must be zero or more seconds, not " + std::to_string(seconds));
    }
    // SQLite does not wait at all on a time-out of zero, so "no limit" becomes INT_MAX
    // milliseconds, about 24 days. The division guards the product: 2147483 seconds gives
    // 2147483000, while 2147484 would overflow and is capped.
    const int milliseconds = seconds == 0 || seconds > INT_MAX / 1000 ? INT_MAX : seconds * 1000;
    const int rc = sqlite3_busy_timeout(db_.get(), milliseconds);
    if (rc != SQLITE_OK) throw engineError(db_.get(), rc);
}

// Reads the definition anew on each call, so an edit to halvo_procedure takes effect at the next
// one. The returned reference holds until a later lookup replaces the entry.
Procedure& SqliteSession::procedure(const std::string& name) {
    sqlite3* db = db_.get();
    StatementUse use(lookup_.get());
    int rc =
        sqlite3_bind_text64(use.get(), 1, name.data(), name.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc != SQLITE_OK) throw engineError(db, rc, name);
    rc = sqlite3_step(use.get());
    if (rc == SQLITE_DONE) {
        throw Error(errc::ProcedureNotFound, kSource,
                    "Could not find the stored procedure " + name + " in the claims database");
    }
    if (rc != SQLITE_ROW) throw engineError(db, rc, name);
    std::string storedName = columnText(use.get(), 0);
    std::string parameters = columnText(use.get(), 1);
    std::string body = columnText(use.get(), 2);

    auto& cached = procedures_[lowerCase(storedName)];
    if (!cached || !cached->sameDefinition(parameters, body)) {
        // If the new parameters text is malformed, the constructor throws and leaves an empty
        // entry, which the test above treats as absent.
        cached.reset();
        cached = std::make_unique<Procedure>(std::move(storedName), std::move(parameters),
                                             std::move(body));
    }
    return *cached;
}

void SqliteSession::stepControl(sqlite3_stmt* statement, const std::string& procedure) {
    StatementUse use(statement);
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) throw engineError(db_.get(), rc, procedure);
}

// Undoes a failed call from run's catch block. Step results are ignored: the error being rethrown
// is the one to report, and nothing may be thrown here.
void SqliteSession::abandonCall(bool ownsTransaction) noexcept {
    sqlite3* db = db_.get();
    // Some failures (a full disk, RAISE(ROLLBACK)) have already ended the whole transaction.
    if (sqlite3_get_autocommit(db) != 0) return;
    // ROLLBACK TO undoes the changes but keeps the savepoint open, so RELEASE must follow to
    // remove it.
    for (sqlite3_stmt* statement : {rollbackTo_.get(), release_.get()}) {
        StatementUse use(statement);
        sqlite3_step(statement);
    }
    // Ends the transaction that the savepoint began if the release did not; one opened before the
    // call is left to its owner.
    if (ownsTransaction && sqlite3_get_autocommit(db) == 0) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

Table SqliteSession::run(Procedure& procedure, const std::vector<const std::string*>& values) {
    // Must be read before the savepoint: outside a transaction SAVEPOINT starts one, and
    // autocommit is then off.
    const bool ownsTransaction = sqlite3_get_autocommit(db_.get()) != 0;
    stepControl(savepoint_.get(), procedure.name());
    try {
        Table result = runStatements(procedure, values);
        // Releasing an outermost savepoint commits, which can fail on a lock or a deferred foreign
        // key, so it stands inside the try and a failure drops the collected rows.
        stepControl(release_.get(), procedure.name());
        return result;
    } catch (...) {
        abandonCall(ownsTransaction);
        throw;
    }
}

Table SqliteSession::runStatements(Procedure& procedure,
                                   const std::vector<const std::string*>& values) {
    sqlite3* db = db_.get();
    Table result;
    bool haveResult = false;
    for (std::size_t index = 0;; ++index) {
        sqlite3_stmt* statement = procedure.statement(db, index);
        if (statement == nullptr) break;
        StatementUse use(statement);
        procedure.bind(db, index, values);

        const int columns = sqlite3_column_count(statement);
        // Having columns, not rows, makes a statement the result: in an UPDATE followed by two
        // SELECTs, the first SELECT is returned even when it finds nothing.
        const bool collect = !haveResult && columns > 0;
        std::vector<ColumnKind> kinds;
        if (collect) {
            haveResult = true;
            for (int c = 0; c < columns; ++c) {
                const char* name = sqlite3_column_name(statement, c);
                result.columns.emplace_back(name != nullptr ? name : "");
                kinds.push_back(columnKind(sqlite3_column_decltype(statement, c)));
            }
        }
        for (;;) {
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) throw engineError(db, rc, procedure.name());
            // Rows of later statements are discarded, but stepping goes on to the end so that
            // their effects and errors still count.
            if (!collect) continue;
            std::vector<Variant> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                try {
                    row.push_back(readColumn(statement, c, kinds[static_cast<std::size_t>(c)]));
                } catch (const Error& e) {
                    // Keeps the conversion's error number and adds the column and procedure names,
                    // which readColumn does not know.
                    throw Error(e.number(), kSource,
                                "Column " + result.columns[static_cast<std::size_t>(c)] +
                                    " of procedure " + procedure.name() + ": " + e.description());
                }
            }
            result.rows.push_back(std::move(row));
        }
    }
    return result;
}

}  // namespace halvoran::db::sqlite
