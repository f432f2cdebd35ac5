/*
 * Builds a stored procedure command on the shared connection and runs it once, passing each
 * argument as an input parameter.
 */
#include "charges/procedure_command.hpp"

#include <halvoran/platform/command.hpp>

#include "frame/call_text.hpp"
#include "frame/mod_halvoran.hpp"

namespace halvoran::charges {

void runProcedureCommand(const std::string& procedure,
                         std::initializer_list<db::NamedArgument> arguments) {
    db::Command command;
    command.setActiveConnection(modHalvoran::sharedConnection());
    command.setCommandType(db::CommandType::StoredProcedure);
    command.setCommandText(std::string(frame::Catalog) + ".." + procedure);
    // Parameters are added in the order of the list, before Execute. A value of 11 characters
    // exceeds ParameterSize and is refused.
    for (const auto& argument : arguments)
        command.appendParameter(command.CreateParameter(argument.name, db::DataType::VarChar,
                                                        db::ParameterDirection::Input,
                                                        ParameterSize, argument.value));
    command.Execute();
}

}  // namespace halvoran::charges
