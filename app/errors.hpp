// How the tool's failures reach the user: one line on standard error and an exit status
// (1 for a failure, 2 for a command line that cannot be used).
#pragma once

#include <cstdint>
#include <exception>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include <halvoran/platform/error.hpp>

namespace cli {

inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// A value on the command line that the tool cannot use (a bad amount, a bad date).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure of the tool's own, reported under the command's name
// ("halvoran: show: admission A99 not found").
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An error number as the error table lists it: 0x8004270F.
std::string hexNumber(int32_t number);

// "halvoran: SOURCE: DESCRIPTION (error 0x8004270F)", on one line.
std::string errorLine(const halvoran::Error& error);
// "halvoran: WHERE: MESSAGE", on one line.
std::string errorLine(const std::string& where, const std::string& message);

// Any failure of a command, "SOURCE: DESCRIPTION (error 0x8004270F)" for a library error,
// "COMMAND: MESSAGE" for anything else; failureLine puts "halvoran: " before it.
std::string describeFailure(const std::exception& failure, const std::string& command);
std::string failureLine(const std::exception& failure, const std::string& command);

// Writes the failure's line (and for a usage error the command's usage) and returns the
// exit status.
int reportFailure(const std::exception_ptr& failure, const std::string& command,
                  const std::string& usage, std::ostream& err);

}  // namespace cli
