// A connection to the claims database: opened from a connection string, runs call texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <halvoran/platform/provider.hpp>

namespace halvoran::db {

enum class ObjectState { Closed = 0, Open = 1 };

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the provider the connection string names. A non-empty user or password takes the
    // place of the string's User ID or Password. Fails when already open.
    void Open(const std::string& connectionString, const std::string& userId = "",
              const std::string& password = "");
    void Close();  // fails when not open
    ObjectState State() const { return session_ ? ObjectState::Open : ObjectState::Closed; }
    bool isOpen() const { return session_ != nullptr; }

    int32_t CommandTimeout() const { return commandTimeout_; }
    void setCommandTimeout(int32_t seconds);

    // A write: runs the call text, ignores the rows it returns.
    void Execute(const std::string& callText);
    // A read: runs the call text and returns its rows.
    Table query(const std::string& callText);
    // A stored procedure with named arguments.
    Table executeProcedure(const std::string& procedure, const std::vector<NamedArgument>& args);

private:
    Session& session();
    std::unique_ptr<Session> session_;
    int32_t commandTimeout_ = 30;
};

}  // namespace halvoran::db
