/*
 * Owns at most one database session and passes calls to it. `Open` creates the session and `Close`
 * destroys it; the calls in between reach it through `session()`, which throws when none is open.
 * The command time-out lives on the connection, so it can be set before opening and carries over
 * to later sessions.
 */
#include <halvoran/platform/connection.hpp>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

namespace halvoran::db {

Connection::Connection() = default;
Connection::~Connection() = default;

void Connection::Open(const std::string& connectionString, const std::string& userId,
                      const std::string& password) {
    if (session_)
        throw Error(errc::ObjectOpen, "Connection",
                    "Operation is not allowed when the object is open: the connection is "
                    "already open");
    auto parsed = ConnectionString::parse(connectionString);
    // A non-empty argument replaces the value from the connection string; an empty one leaves that
    // value in place.
    if (!userId.empty()) parsed.set("User ID", userId);
    if (!password.empty()) parsed.set("Password", password);
    auto session = openSession(parsed);
    // The session is stored only after this succeeds, so a failure in opening or configuring it
    // leaves the connection closed and `Open` can be called again.
    session->setCommandTimeout(commandTimeout_);
    session_ = std::move(session);
}

void Connection::Close() {
    if (!session_)
        throw Error(errc::ObjectClosed, "Connection",
                    "Operation is not allowed when the object is closed: the connection is not "
                    "open");
    session_.reset();
}

void Connection::setCommandTimeout(int32_t seconds) {
    if (seconds < 0)
        throw Error(errc::InvalidArgument, "Connection",
                    "The command time-out cannot be negative (" + std::to_string(seconds) + ")");
    commandTimeout_ = seconds;
    // An open session takes the new value at once; otherwise `Open` applies it.
    if (session_) session_->setCommandTimeout(seconds);
}

Session& Connection::session() {
    if (!session_)
        throw Error(errc::ObjectClosed, "Connection",
                    "Operation is not allowed when the object is closed: the connection to the "
                    "claims database is not open");
    return *session_;
}

void Connection::Execute(const std::string& callText) {
    // Any result table is discarded; `query` returns it.
    session().execute(callText);
}

Table Connection::query(const std::string& callText) {
    return session().execute(callText);
}

Table Connection::executeProcedure(const std::string& procedure,
                                   const std::vector<NamedArgument>& args) {
    return session().executeProcedure(procedure, args);
}

}  // namespace halvoran::db
