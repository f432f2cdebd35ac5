/*
 * Collects parameters for a stored procedure or a text command and runs it on the active
 * connection. `Execute` checks all the parameters before anything reaches the connection, then
 * chooses the route by command type. `CreateParameter` only makes a parameter; it takes part in a
 * call once `appendParameter` has added it.
 */
#include <halvoran/platform/command.hpp>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

namespace halvoran::db {
namespace {

// Characters, not bytes: a UTF-8 continuation byte does not start a character.
size_t characterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::shared_ptr<Parameter> Command::CreateParameter(const std::string& name, DataType type,
                                                    ParameterDirection direction, int32_t size,
                                                    const std::string& value) const {
    return std::make_shared<Parameter>(name, type, direction, size, value);
}

void Command::appendParameter(std::shared_ptr<Parameter> parameter) {
    // Refused here because `Execute` dereferences every stored pointer without a test.
    if (!parameter)
        throw Error(errc::NullReference, "Command", "Cannot append an empty parameter reference");
    parameters_.push_back(std::move(parameter));
}

Table Command::Execute() {
    if (!connection_)
        throw Error(errc::ObjectClosed, "Command",
                    "Operation is not allowed when the object is closed: the command has no "
                    "active connection");
    std::vector<NamedArgument> arguments;
    arguments.reserve(parameters_.size());
    for (const auto& p : parameters_) {
        // A value cut to its declared size would name another admission or user: refuse it.
        const auto length = characterCount(p->value());
        // A size of zero or less means no limit. Characters are counted, so a value of three
        // characters in four bytes fits a size of 3.
        if (p->size() > 0 && length > static_cast<size_t>(p->size()))
            throw Error(errc::ParameterTooLong, "Command",
                        "Parameter " + p->name() + " of " + text_ + " holds " +
                            std::to_string(length) + " characters, more than its size of " +
                            std::to_string(p->size()));
        // Only name and value go on; the order is that of appending.
        arguments.push_back({p->name(), p->value()});
    }
    if (type_ == CommandType::StoredProcedure)
        return connection_->executeProcedure(text_, arguments);
    // Parameters on a text command are refused, not silently dropped.
    if (!arguments.empty())
        throw Error(errc::InvalidArgument, "Command",
                    "A text command takes no parameters: " + text_.substr(0, 80));
    return connection_->query(text_);
}

}  // namespace halvoran::db
