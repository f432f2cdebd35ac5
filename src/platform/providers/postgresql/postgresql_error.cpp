/*
 * Turns a failed libpq call into an Error with a number, the source and a one-line description.
 * commandError takes the SQLSTATE and the best message available, scrubs the message, then picks
 * the number from the connection's state and the SQLSTATE. connectionLost needs no result and uses
 * the connection's text alone. Both read that text from the connection, so they must run before it
 * is closed.
 */
#include "platform/providers/postgresql/postgresql_error.hpp"

#include <halvoran/platform/error_numbers.hpp>

namespace halvoran::db::postgresql {
namespace {

std::string inProcedure(std::string_view procedure) {
    // An empty name adds nothing, for failures outside a procedure call.
    if (procedure.empty()) return {};
    return " in procedure " + std::string(procedure);
}

// The message of the failure: the server's primary message when there is one, otherwise
// libpq's own text from the result or the connection.
std::string primaryMessage(PGconn* connection, const PGresult* result) {
    if (result != nullptr) {
        if (const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)) {
            return primary;
        }
        const char* text = PQresultErrorMessage(result);
        if (text != nullptr && *text != '\0') return text;
    }
    const char* text = connection != nullptr ? PQerrorMessage(connection) : nullptr;
    // The text belongs to libpq; returning a string copies it.
    return text != nullptr && *text != '\0' ? text : "the server gave no message";
}

}  // namespace

std::string scrubbed(std::string_view message, const std::string& secret) {
    std::string out;
    out.reserve(message.size());
    for (const char c : message) {
        const bool blank = c == '\n' || c == '\r' || c == '\t';
        // A run of breaks shrinks to one blank: a line feed and a tab between "a" and "b" give "a
        // b". Ordinary double spaces are kept.
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (!secret.empty()) {
        // The search resumes after the four asterisks, or a secret of "*" would match its own mask
        // forever.
        for (auto at = out.find(secret); at != std::string::npos; at = out.find(secret, at + 4)) {
            out.replace(at, secret.size(), "****");
        }
    }
    return out;
}

std::string sqlState(const PGresult* result) {
    if (result == nullptr) return {};
    // The field is null when the failure did not come from the server, and a string cannot be
    // built from null.
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return state != nullptr ? state : "";
}

Error connectionLost(PGconn* connection, std::string_view procedure, const std::string& secret) {
    std::string description = "The connection to the PostgreSQL server was lost";
    const char* text = connection != nullptr ? PQerrorMessage(connection) : nullptr;
    if (text != nullptr && *text != '\0') description += ": " + scrubbed(text, secret);
    description += inProcedure(procedure);
    description += "; open the connection again";
    return Error(errc::ConnectionLost, kSource, std::move(description));
}

Error commandError(PGconn* connection, const PGresult* result, std::string_view procedure,
                   const std::string& secret) {
    const std::string state = sqlState(result);
    const std::string message = scrubbed(primaryMessage(connection, result), secret);
    // Tested before the SQLSTATE: a time-out that also broke the connection counts as lost, since
    // the caller must reconnect.
    if (connection == nullptr || PQstatus(connection) != CONNECTION_OK) {
        std::string description = "The connection to the PostgreSQL server was lost: ";
        if (!state.empty()) description += "PostgreSQL error " + state + ": ";
        description += message + inProcedure(procedure) + "; open the connection again";
        return Error(errc::ConnectionLost, kSource, std::move(description));
    }
    std::string description =
        (state.empty() ? "PostgreSQL error: " : "PostgreSQL error " + state + ": ") + message +
        inProcedure(procedure);
    const int32_t number = state == "57014" ? errc::Timeout : errc::EngineError;
    return Error(number, kSource, std::move(description));
}

}  // namespace halvoran::db::postgresql
