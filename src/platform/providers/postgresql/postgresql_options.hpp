// What a connection string asks of libpq, as keyword and value pairs for PQconnectdbParams:
// no value is ever read by libpq as conninfo text, so none can add options of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <halvoran/platform/connection_string.hpp>

namespace halvoran::db::postgresql {

struct ConnectOptions {
    std::vector<std::pair<std::string, std::string>> parameters;  // libpq keyword, value
    std::string catalog;   // "Initial Catalog": the catalog that calls must name
    std::string password;  // kept only to scrub it from the server's and libpq's messages
};

// Fails with errc::BadConnectionString when Database is missing or Port or Connect Timeout is
// not a number in range. Host defaults to localhost and Port to 5432, so that nothing but the
// connection string decides where the library connects.
ConnectOptions connectOptions(const ConnectionString& connection);

}  // namespace halvoran::db::postgresql
