// The provider interface: a database engine behind the data-access layer. Providers register
// by the name that `Provider=` gives in a connection string; tests may register their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <halvoran/platform/connection_string.hpp>
#include <halvoran/platform/variant.hpp>

namespace halvoran::db {

// The rows of one call, materialised: column names and their values.
struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<Variant>> rows;
};

// A named argument of a procedure command ("@strIdNum" = "A7").
struct NamedArgument {
    std::string name;
    std::string value;
};

// One open connection to an engine. Every call is atomic in the database.
class Session {
public:
    virtual ~Session() = default;
    // Runs a call text ("Halvoran..Halvo_PatientInfo 'A7'") and returns its rows.
    virtual Table execute(const std::string& callText) = 0;
    // Runs a stored procedure ("Halvoran..Halvo_CreateTempTable") with named arguments.
    virtual Table executeProcedure(const std::string& procedure,
                                   const std::vector<NamedArgument>& arguments) = 0;
    // The longest a call may wait for the engine, in seconds (0: no limit).
    virtual void setCommandTimeout(int seconds) = 0;
};

using ProviderFactory = std::function<std::unique_ptr<Session>(const ConnectionString&)>;

// Registers (or replaces) a provider; names compare without regard to case.
void registerProvider(const std::string& name, ProviderFactory factory);
void unregisterProvider(const std::string& name);
// Opens a session with the provider that the connection string names (default SQLite).
std::unique_ptr<Session> openSession(const ConnectionString& connection);

}  // namespace halvoran::db
