/*
 * Turns exceptions into one-line messages and an exit status. Library errors carry their own
 * source and number, while other failures are labelled with the command's name. Each finished line
 * passes through the same step that removes line breaks, so a caller adds just the final newline.
 */
#include "errors.hpp"

#include <cstdio>
#include <ostream>

namespace cli {
namespace {

// Descriptions of engines may hold line breaks; the error stays on one line.
std::string oneLine(std::string text) {
    // Each break character becomes one space, so a CR LF pair leaves two.
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

std::string hexNumber(int32_t number) {
    char buffer[16];
    // The cast prints a negative number as its 32-bit pattern: -2147211505 gives 0x8004270F. That
    // is 10 characters and a terminator, within the 16 of the buffer.
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(number));
    return buffer;
}

std::string errorLine(const halvoran::Error& error) {
    // The command can be empty because a library error is described by its own source.
    return "halvoran: " + describeFailure(error, "");
}

std::string errorLine(const std::string& where, const std::string& message) {
    return oneLine("halvoran: " + where + ": " + message);
}

std::string describeFailure(const std::exception& failure, const std::string& command) {
    if (const auto* error = dynamic_cast<const halvoran::Error*>(&failure))
        return oneLine(error->source() + ": " + error->description() + " (error " +
                       hexNumber(error->number()) + ")");
    return oneLine(command + ": " + failure.what());
}

std::string failureLine(const std::exception& failure, const std::string& command) {
    return "halvoran: " + describeFailure(failure, command);
}

int reportFailure(const std::exception_ptr& failure, const std::string& command,
                  const std::string& usage, std::ostream& err) {
    try {
        std::rethrow_exception(failure);
    } catch (const UsageError& e) {
        // UsageError is itself a std::exception, so its handler must stay ahead of the general
        // one, or the usage text and its exit status would be lost.
        err << errorLine(command, e.what()) << "\n" << usage;
        return ExitUsage;
    } catch (const std::exception& e) {
        err << failureLine(e, command) << "\n";
        return ExitFailure;
    } catch (...) {
        err << errorLine(command, "an unexpected failure") << "\n";
        return ExitFailure;
    }
}

}  // namespace cli
