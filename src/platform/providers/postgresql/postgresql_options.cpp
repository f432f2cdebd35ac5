#include "platform/providers/postgresql/postgresql_options.hpp"

#include <charconv>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/providers/postgresql/postgresql_error.hpp"

namespace halvoran::db::postgresql {
namespace {

// The command time-out until the connection sets its own, in milliseconds.
constexpr int kDefaultStatementTimeout = 120 * 1000;
constexpr int kDefaultConnectTimeout = 10;

[[noreturn]] void badValue(const std::string& key, const std::string& what) {
    throw Error(errc::BadConnectionString, kSource,
                "The connection string's " + key + " must be " + what);
}

// A whole number between `least` and `most`; the value is not quoted back (it may be anything).
int wholeNumber(const std::string& key, const std::string& text, int least, int most,
                const std::string& what) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end || value < least || value > most) {
        badValue(key, what);
    }
    return value;
}

std::string valueOr(const ConnectionString& connection, const std::string& key,
                    const std::string& fallback) {
    const auto value = connection.get(key);
    return value && !value->empty() ? *value : fallback;
}

}  // namespace

ConnectOptions connectOptions(const ConnectionString& connection) {
    ConnectOptions options;
    auto& p = options.parameters;

    const auto database = connection.get("Database");
    if (!database || database->empty()) {
        throw Error(errc::BadConnectionString, kSource,
                    "The connection string names no Database: the claims database on the "
                    "server is required");
    }
    const std::string port = valueOr(connection, "Port", "5432");
    wholeNumber("Port", port, 1, 65535, "a port number from 1 to 65535");
    const int connectTimeout =
        wholeNumber("Connect Timeout",
                    valueOr(connection, "Connect Timeout", std::to_string(kDefaultConnectTimeout)),
                    0, 86400, "a number of seconds from 0 to 86400");

    p.emplace_back("host", valueOr(connection, "Host", "localhost"));
    p.emplace_back("port", port);
    p.emplace_back("dbname", *database);
    if (const auto user = connection.get("User ID"); user && !user->empty()) {
        p.emplace_back("user", *user);
    }
    if (const auto password = connection.get("Password"); password && !password->empty()) {
        p.emplace_back("password", *password);
        options.password = *password;
    }
    // The library reads no password file: the connection string is its only configuration.
    p.emplace_back("passfile", "/dev/null");
    p.emplace_back("connect_timeout", std::to_string(connectTimeout));
    p.emplace_back("client_encoding", "UTF8");
    p.emplace_back("application_name", "halvoran");
    // A server that stops answering is noticed within seconds, not at the next restart.
    p.emplace_back("keepalives", "1");
    p.emplace_back("keepalives_idle", "10");
    p.emplace_back("keepalives_interval", "5");
    p.emplace_back("keepalives_count", "3");
    p.emplace_back("tcp_user_timeout", "30000");
    // Result texts in the forms the type conversions read, whatever the server's defaults.
    p.emplace_back("options", "-c statement_timeout=" + std::to_string(kDefaultStatementTimeout) +
                                  " -c DateStyle=ISO,MDY -c IntervalStyle=postgres"
                                  " -c extra_float_digits=1");

    options.catalog = valueOr(connection, "Initial Catalog", "Halvoran");
    return options;
}

}  // namespace halvoran::db::postgresql
