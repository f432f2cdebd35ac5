// Owning handles of the SQLite C library's objects, and the scope of one use of a statement.
#pragma once

#include <memory>

#include <sqlite3.h>

namespace halvoran::db::sqlite {

struct DatabaseCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// One run of a prepared statement: when it ends, however it ends, the statement is reset and
// its bindings cleared, so that it holds no lock and no argument between calls.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) noexcept : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    sqlite3_stmt* get() const noexcept { return statement_; }

private:
    sqlite3_stmt* statement_;
};

}  // namespace halvoran::db::sqlite
