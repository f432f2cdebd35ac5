// A session on one claims database file. Each call looks its procedure up in halvo_procedure,
// binds the arguments as text and runs the body's statements inside one savepoint; the rows of
// the first statement that returns columns are the call's result.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <halvoran/platform/provider.hpp>

#include "platform/providers/sqlite/sqlite_handles.hpp"
#include "platform/providers/sqlite/sqlite_procedure.hpp"

namespace halvoran::db::sqlite {

class SqliteSession final : public Session {
public:
    // Takes an open connection to a checked claims database.
    SqliteSession(DatabaseHandle db, std::string catalog);

    Table execute(const std::string& callText) override;
    Table executeProcedure(const std::string& procedure,
                           const std::vector<NamedArgument>& arguments) override;
    // The busy time-out: how long a call waits for another connection's lock (0: no limit).
    void setCommandTimeout(int seconds) override;

private:
    StatementHandle prepare(const char* sql);
    // The procedure's current definition, from the cache while halvo_procedure holds the same
    // parameters and body.
    Procedure& procedure(const std::string& name);
    // Runs the body with values[k] for parameter k, atomically.
    Table run(Procedure& procedure, const std::vector<const std::string*>& values);
    Table runStatements(Procedure& procedure, const std::vector<const std::string*>& values);
    void stepControl(sqlite3_stmt* statement, const std::string& procedure);
    void abandonCall(bool ownsTransaction) noexcept;

    DatabaseHandle db_;  // first member: closed after every statement is finalised
    std::string catalog_;
    StatementHandle lookup_;
    StatementHandle savepoint_;
    StatementHandle release_;
    StatementHandle rollbackTo_;
    // By procedure name in lower case.
    std::unordered_map<std::string, std::unique_ptr<Procedure>> procedures_;
};

}  // namespace halvoran::db::sqlite
