// Stored procedures run as commands with named parameters, as the benefit computation calls
// them, rather than by call text.
#pragma once

#include <initializer_list>
#include <string>

#include <halvoran/platform/provider.hpp>

namespace halvoran::charges {

// Each parameter's declared size in characters; a longer value is refused, not cut.
inline constexpr int ParameterSize = 10;

// A new command on the shared connection for "Halvoran.." + procedure, one input parameter
// of variable-length character type per argument, executed once; its rows are dropped.
void runProcedureCommand(const std::string& procedure,
                         std::initializer_list<db::NamedArgument> arguments);

}  // namespace halvoran::charges
