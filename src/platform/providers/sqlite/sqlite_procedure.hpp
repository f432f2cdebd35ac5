// A stored procedure of halvo_procedure as a session runs it: its declared parameters in call
// order, and its body's statements, each prepared the first time the body reaches it (a body
// may create a table that its later statements use) and kept for the next calls.
#pragma once

#include "platform/ascii_case.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "platform/providers/sqlite/sqlite_handles.hpp"

namespace halvoran::db::sqlite {

class Procedure {
public:
    // Fails with errc::EngineError when the parameters text is malformed ("@a,,@b", "@a,@A").
    Procedure(std::string name, std::string parametersText, std::string body);

    const std::string& name() const { return name_; }
    // The declared parameters, each with its '@', in call order.
    const std::vector<std::string>& parameters() const { return parameters_; }
    // The position of a declared parameter, names compared without regard to case.
    std::optional<std::size_t> parameterIndex(std::string_view name) const;
    // Whether this was made from the same definition.
    bool sameDefinition(std::string_view parametersText, std::string_view body) const {
        return parametersText == parametersText_ && body == body_;
    }

    // The body's statement number `index`, prepared on first need; nullptr past the last.
    // Fails when the statement does not prepare or uses a parameter that is not declared.
    sqlite3_stmt* statement(sqlite3* db, std::size_t index);
    // Binds, as text, values[k] to every occurrence of parameter k in statement `index`.
    // The values must stay alive until the statement's use ends.
    void bind(sqlite3* db, std::size_t index, const std::vector<const std::string*>& values);

private:
    struct Statement {
        StatementHandle handle;
        std::vector<std::size_t> slotParameters;  // bind slot n + 1 -> declared parameter
    };

    std::vector<std::size_t> mapSlots(sqlite3_stmt* statement) const;

    std::string name_;
    std::string parametersText_;
    std::string body_;
    std::vector<std::string> parameters_;
    std::vector<Statement> statements_;
    std::size_t unprepared_ = 0;  // offset in body_ of the text not yet prepared
};

// "@name" for "name" or "@name": how parameters are spelled in bodies and commands.
std::string parameterName(std::string_view name);
using detail::equalIgnoringCase;

}  // namespace halvoran::db::sqlite
