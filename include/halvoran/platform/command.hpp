// A stored-procedure command with named input parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <halvoran/platform/connection.hpp>
#include <halvoran/platform/parameter.hpp>

namespace halvoran::db {

enum class CommandType { Text = 1, StoredProcedure = 4 };

class Command {
public:
    void setActiveConnection(std::shared_ptr<Connection> connection) {
        connection_ = std::move(connection);
    }
    void setCommandType(CommandType type) { type_ = type; }
    void setCommandText(std::string text) { text_ = std::move(text); }
    CommandType commandType() const { return type_; }
    const std::string& commandText() const { return text_; }

    std::shared_ptr<Parameter> CreateParameter(const std::string& name, DataType type,
                                               ParameterDirection direction, int32_t size,
                                               const std::string& value) const;
    void appendParameter(std::shared_ptr<Parameter> parameter);
    const std::vector<std::shared_ptr<Parameter>>& Parameters() const { return parameters_; }

    // Runs the command; rows are returned for a caller that wants them. A value longer than
    // its parameter's declared size fails with errc::ParameterTooLong before anything runs.
    Table Execute();

private:
    std::shared_ptr<Connection> connection_;
    CommandType type_ = CommandType::Text;
    std::string text_;
    std::vector<std::shared_ptr<Parameter>> parameters_;
};

}  // namespace halvoran::db
