// A session on one claims database on a PostgreSQL server. A call runs as one query of the
// procedure's function with every argument bound as a text parameter of a statement prepared
// once per session; one statement is one transaction, so a call completes or leaves nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/provider.hpp>

#include "platform/providers/postgresql/postgresql_handles.hpp"

namespace halvoran::db::postgresql {

class PostgresqlSession final : public Session {
public:
    // Takes an open connection; `secret` is the password to keep out of every message.
    PostgresqlSession(ConnectionHandle connection, std::string catalog, std::string secret);

    Table execute(const std::string& callText) override;
    Table executeProcedure(const std::string& procedure,
                           const std::vector<NamedArgument>& arguments) override;
    // The statement time-out: how long one call may run on the server (0: no limit).
    void setCommandTimeout(int seconds) override;

private:
    struct Call {
        std::string procedure;           // as the call spells it, for messages
        std::string function;            // the server function's name
        std::string sql;                 // the query that runs it
        std::vector<std::string> names;  // the argument names of a procedure command
        std::vector<const char*> values;
    };

    Table run(const Call& call);
    // The name of the prepared statement of `call.sql`, prepared on first use.
    const std::string& statement(const Call& call);
    void forget(const std::string& sql);
    void requireOpen(const std::string& procedure) const;
    [[noreturn]] void fail(const Call& call, const PGresult* result);
    // Why the server found no function for the call: none of that name, or one with other
    // parameters; nothing when neither is the reason.
    std::optional<Error> mismatch(const Call& call);
    Table table(const PGresult* result, const std::string& procedure) const;

    ConnectionHandle connection_;
    std::string catalog_;
    std::string secret_;
    std::unordered_map<std::string, std::string> statements_;  // SQL -> statement name
    std::size_t prepared_ = 0;
};

}  // namespace halvoran::db::postgresql
