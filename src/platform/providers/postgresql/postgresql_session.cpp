/*
 * Runs procedure calls as queries of server functions and turns their results and failures into
 * the library's tables and errors. Both call forms are parsed, checked against the session's
 * catalog and gathered into a Call, which run() executes through a prepared statement cached by
 * its SQL text. Failures of preparing or running go to fail(), which first asks the server's
 * catalogue whether the call itself was wrong. A Call holds bare pointers to the argument texts,
 * so their owners must outlive run().
 */
#include "platform/providers/postgresql/postgresql_session.hpp"

#include <algorithm>
#include <climits>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/call_parser.hpp"
#include "platform/providers/postgresql/postgresql_call_sql.hpp"
#include "platform/providers/postgresql/postgresql_error.hpp"
#include "platform/providers/postgresql/postgresql_types.hpp"

namespace halvoran::db::postgresql {
namespace {

constexpr Oid kText = 25;
// The SQLSTATE for a call that matches no function, whether the name is unknown or the arguments
// do not fit.
constexpr const char* kUndefinedFunction = "42883";

// The server refuses a prepared statement whose function now returns other columns.
bool replanned(const PGresult* result) {
    // This SQLSTATE stands for unsupported features in general, so the message must also speak of
    // the cached plan before the statement counts as stale.
    if (sqlState(result) != "0A000") return false;
    const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    return message != nullptr &&
           std::string_view(message).find("cached plan") != std::string_view::npos;
}

// The input parameters of the visible functions of a name, in order, and whether the function
// takes its arguments as one array.
constexpr const char* kParametersQuery = R"sql(
SELECT p.provariadic <> 0, p.pronargs, p.pronargdefaults,
       coalesce((SELECT string_agg(coalesce(nullif(a.name, ''), '$' || a.n), ',' ORDER BY a.n)
                 FROM unnest(p.proargnames, p.proargmodes::text[]) WITH ORDINALITY
                      AS a(name, mode, n)
                 WHERE coalesce(a.mode, 'i') IN ('i', 'b', 'v')), '')
FROM pg_catalog.pg_proc p
WHERE p.proname = $1 AND pg_catalog.pg_function_is_visible(p.oid)
ORDER BY p.oid
LIMIT 1)sql";

std::string arguments(std::size_t count) {
    if (count == 0) return "no arguments";
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

// An empty list gives no items; mismatch() then fills the gap with positional names.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> out;
    if (list.empty()) return out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) out.push_back(item);
    return out;
}

Error argumentError(std::string description) {
    return Error(errc::ArgumentCount, kSource, std::move(description));
}

// A parameter without a name is held as "$2" and shown like that, while "id" is shown as "@id".
// The text must not be empty, since its first character decides.
std::string shown(const std::string& parameter) {
    return parameter.front() == '$' ? parameter : "@" + parameter;
}

// PostgreSQL text cannot hold the character NUL; libpq would cut the value there unseen.
void refuseNul(const std::string& value, const std::string& procedure) {
    if (value.find('\0') == std::string::npos) return;
    throw Error(errc::EngineError, kSource,
                "PostgreSQL error: an argument of procedure " + procedure +
                    " holds the character NUL, which PostgreSQL text cannot store");
}

}  // namespace

PostgresqlSession::PostgresqlSession(ConnectionHandle connection, std::string catalog,
                                     std::string secret)
    : connection_(std::move(connection)),
      catalog_(std::move(catalog)),
      secret_(std::move(secret)) {}

// The values point into `parsed`, which has to stay unchanged until run() returns. `names` stays
// empty, which makes mismatch() judge the call by its argument count.
Table PostgresqlSession::execute(const std::string& callText) {
    const ParsedCall parsed = parseCallText(callText);
    checkCatalog(parsed, catalog_);
    Call call;
    call.procedure = parsed.procedure;
    call.function = functionName(parsed.procedure);
    // The text depends on the function and the number of arguments, not on their values, so
    // repeated calls share one prepared statement.
    call.sql = positionalCall(call.function, parsed.arguments.size());
    for (const auto& argument : parsed.arguments) {
        refuseNul(argument, call.procedure);
        call.values.push_back(argument.c_str());
    }
    return run(call);
}

// Here the values point into the caller's `arguments`. Names and values are added in step, so
// entry k of one list belongs to entry k of the other.
Table PostgresqlSession::executeProcedure(const std::string& procedureText,
                                          const std::vector<NamedArgument>& arguments) {
    const ParsedCall parsed = parseProcedureName(procedureText);
    checkCatalog(parsed, catalog_);
    Call call;
    call.procedure = parsed.procedure;
    call.function = functionName(parsed.procedure);
    for (const auto& argument : arguments) {
        const std::string name = argumentName(argument.name);
        // An empty result is reported as an unknown parameter, with the name as the command
        // spelled it.
        if (name.empty()) {
            throw Error(errc::ArgumentCount, kSource,
                        "Procedure " + call.procedure + " has no parameter " + argument.name);
        }
        // The converted names are compared, so two spellings that argumentName() turns into the
        // same name count as a repeat.
        if (std::find(call.names.begin(), call.names.end(), name) != call.names.end()) {
            throw Error(errc::ArgumentCount, kSource,
                        "The command gives the parameter @" + name + " of procedure " +
                            call.procedure + " twice");
        }
        refuseNul(argument.value, call.procedure);
        call.names.push_back(name);
        call.values.push_back(argument.value.c_str());
    }
    // Built after the loop because the text needs all the names, in the order in which the values
    // are bound.
    call.sql = namedCall(call.function, call.names);
    return run(call);
}

// SET lasts for the server session, so the limit holds for later calls until it is set again.
void PostgresqlSession::setCommandTimeout(int seconds) {
    if (seconds < 0) {
        throw Error(
            errc::InvalidArgument, kSource,
            "The command time-out must be zero or more seconds, not " + std::to_string(seconds));
    }
    requireOpen({});
    // The server counts in milliseconds. Up to 2147483 seconds the product fits an int
    // (2147483000); from 2147484 on it would overflow, so INT_MAX is sent instead.
    const int milliseconds = seconds > INT_MAX / 1000 ? INT_MAX : seconds * 1000;
    const std::string sql = "SET statement_timeout = " + std::to_string(milliseconds);
    ResultHandle result(PQexec(connection_.get(), sql.c_str()));
    if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
        throw commandError(connection_.get(), result.get(), {}, secret_);
    }
}

// PQstatus gives the state that libpq last recorded and sends nothing, so a connection that broke
// while idle can pass here and fail at the next command.
void PostgresqlSession::requireOpen(const std::string& procedure) const {
    if (PQstatus(connection_.get()) != CONNECTION_OK) {
        throw connectionLost(connection_.get(), procedure, secret_);
    }
}

// The returned reference points into statements_ and stays valid until forget() erases that entry.
const std::string& PostgresqlSession::statement(const Call& call) {
    if (const auto found = statements_.find(call.sql); found != statements_.end()) {
        return found->second;
    }
    // The number goes up even when preparing fails and is not used again, so a new name cannot
    // clash with one still present on the server.
    const std::string name = "halvo_call_" + std::to_string(++prepared_);
    const std::vector<Oid> types(call.values.size(), kText);
    ResultHandle result(PQprepare(connection_.get(), name.c_str(), call.sql.c_str(),
                                  static_cast<int>(types.size()), types.data()));
    // The server looks up the function while preparing, so an unknown procedure or a wrong
    // argument list usually shows here, before anything runs.
    if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK) fail(call, result.get());
    return statements_.emplace(call.sql, name).first->second;
}

void PostgresqlSession::forget(const std::string& sql) {
    const auto found = statements_.find(sql);
    if (found == statements_.end()) return;
    // The command is put together before the erase, which destroys the name it reads.
    const std::string deallocate = "DEALLOCATE \"" + found->second + "\"";
    statements_.erase(found);
    // The outcome does not matter: the entry is gone from the cache and the next statement gets a
    // fresh name.
    ResultHandle ignored(PQexec(connection_.get(), deallocate.c_str()));
}

Table PostgresqlSession::run(const Call& call) {
    requireOpen(call.procedure);
    // At most two rounds: only attempt 0 can reach `continue`, and the second either returns or
    // ends in fail(), which throws.
    for (int attempt = 0;; ++attempt) {
        const std::string& name = statement(call);
        // With no lengths given, libpq reads each value up to its terminating NUL, which is why
        // refuseNul() runs beforehand. The final 0 asks for results as text, the form that
        // readValue() takes.
        ResultHandle result(PQexecPrepared(connection_.get(), name.c_str(),
                                           static_cast<int>(call.values.size()), call.values.data(),
                                           nullptr, nullptr, 0));
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status == PGRES_TUPLES_OK) return table(result.get(), call.procedure);
        if (status == PGRES_COMMAND_OK) return {};
        // A function redefined with other result columns since the statement was prepared.
        if (attempt == 0 && replanned(result.get()) &&
            PQstatus(connection_.get()) == CONNECTION_OK) {
            // Dropping the cached entry makes statement() prepare the same SQL again under a new
            // name, this time with the function's present columns.
            forget(call.sql);
            continue;
        }
        fail(call, result.get());
    }
}

// Serves both statement() and run(). It does not return, which lets its callers go on without a
// result check.
void PostgresqlSession::fail(const Call& call, const PGresult* result) {
    // The explanation needs another query, so it is tried only on a live connection. The same
    // SQLSTATE can come from a call inside the function's body; mismatch() then finds nothing
    // wrong and the server's own error is thrown.
    if (PQstatus(connection_.get()) == CONNECTION_OK && sqlState(result) == kUndefinedFunction) {
        if (auto why = mismatch(call)) throw std::move(*why);
    }
    throw commandError(connection_.get(), result, call.procedure, secret_);
}

std::optional<Error> PostgresqlSession::mismatch(const Call& call) {
    const char* values[] = {call.function.c_str()};
    ResultHandle found(
        PQexecParams(connection_.get(), kParametersQuery, 1, nullptr, values, nullptr, nullptr, 0));
    // A failed lookup gives no explanation, and fail() then reports the original error rather than
    // this one.
    if (!found || PQresultStatus(found.get()) != PGRES_TUPLES_OK) return std::nullopt;
    if (PQntuples(found.get()) == 0) {
        return Error(
            errc::ProcedureNotFound, kSource,
            "Could not find the stored procedure " + call.procedure + " in the claims database");
    }
    // A variadic function has no fixed upper count, so the checks below do not apply to it.
    if (std::string_view(PQgetvalue(found.get(), 0, 0)) == "t") return std::nullopt;
    const std::size_t count = std::stoul(PQgetvalue(found.get(), 0, 1));
    const std::size_t defaults = std::stoul(PQgetvalue(found.get(), 0, 2));
    std::vector<std::string> parameters = split(PQgetvalue(found.get(), 0, 3));
    // Functions declared without parameter names give an empty list. Filling it up to `count` with
    // "$1", "$2" and so on keeps the indexing below within range.
    for (std::size_t k = parameters.size(); k < count; ++k) {
        parameters.push_back("$" + std::to_string(k + 1));
    }
    // Defaults belong to the last parameters, so the first `required` ones must be given: 3
    // parameters with 1 default leave 2 required.
    const std::size_t required = count - std::min(count, defaults);

    // A procedure command without arguments also comes this way. With 2 of 3 parameters required
    // and 1 value given, parameters[1] is named as "2 of 3"; with 5 given, the call has "2
    // arguments too many".
    if (call.names.empty()) {
        const std::size_t given = call.values.size();
        if (given < required) {
            return argumentError("Procedure " + call.procedure + " expects the parameter " +
                                 shown(parameters[given]) + " (" + std::to_string(given + 1) +
                                 " of " + std::to_string(count) +
                                 "), which the call does not give");
        }
        if (given > count) {
            return argumentError("Procedure " + call.procedure + " takes " + arguments(count) +
                                 "; the call gives " + arguments(given - count) + " too many");
        }
        return std::nullopt;
    }
    // Unknown names are looked for before missing ones, so a misspelled name is reported as such
    // and not as the absence of the right one.
    for (const auto& name : call.names) {
        if (std::find(parameters.begin(), parameters.end(), name) == parameters.end()) {
            return argumentError("Procedure " + call.procedure + " has no parameter @" + name);
        }
    }
    for (std::size_t k = 0; k < required; ++k) {
        if (std::find(call.names.begin(), call.names.end(), parameters[k]) == call.names.end()) {
            return argumentError("Procedure " + call.procedure + " expects the parameter " +
                                 shown(parameters[k]) + ", which the command does not give");
        }
    }
    return std::nullopt;
}

// Column names are filled in even when there are no rows, so an empty result still shows its
// shape.
Table PostgresqlSession::table(const PGresult* result, const std::string& procedure) const {
    Table out;
    const int columns = PQnfields(result);
    std::vector<ColumnKind> kinds;
    kinds.reserve(static_cast<std::size_t>(columns));
    // The kind depends on the column alone, so it is worked out once and used for every row.
    for (int c = 0; c < columns; ++c) kinds.push_back(columnKind(PQftype(result, c)));
    // A procedure that returns nothing gives one row of the void type: no result of its own.
    if (columns == 1 && kinds.front() == ColumnKind::Nothing) return out;
    for (int c = 0; c < columns; ++c) out.columns.emplace_back(PQfname(result, c));

    const int rows = PQntuples(result);
    out.rows.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        std::vector<Variant> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            // PQgetvalue gives an empty string for NULL, so the two can be told apart only by this
            // test.
            if (PQgetisnull(result, r, c)) {
                row.push_back(Variant::null());
                continue;
            }
            const std::string_view text(PQgetvalue(result, r, c),
                                        static_cast<std::size_t>(PQgetlength(result, r, c)));
            // The conversion error knows only the text; it is thrown again with the same number,
            // naming the column and the procedure.
            try {
                row.push_back(readValue(text, kinds[static_cast<std::size_t>(c)]));
            } catch (const Error& e) {
                throw Error(e.number(), kSource,
                            "Column " + out.columns[static_cast<std::size_t>(c)] +
                                " of procedure " + procedure + ": " + e.description());
            }
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace halvoran::db::postgresql
