// Owning handles for libpq's objects: a connection, a result, and text that libpq allocated.
#pragma once

#include <memory>

#include <libpq-fe.h>

namespace halvoran::db::postgresql {

struct ConnectionCloser {
    void operator()(PGconn* connection) const noexcept { PQfinish(connection); }
};
using ConnectionHandle = std::unique_ptr<PGconn, ConnectionCloser>;

struct ResultCloser {
    void operator()(PGresult* result) const noexcept { PQclear(result); }
};
using ResultHandle = std::unique_ptr<PGresult, ResultCloser>;

struct MemoryFreer {
    void operator()(char* text) const noexcept { PQfreemem(text); }
};
using LibpqText = std::unique_ptr<char, MemoryFreer>;

}  // namespace halvoran::db::postgresql
