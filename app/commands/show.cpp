// show ADMISSION: the whole claim as Search loaded it.
#include <memory>

#include "commands/commands.hpp"
#include "commands/record_steps.hpp"

namespace cli {
namespace {

struct ShowArguments {
    std::string admission;
};

// An unknown admission throws in searchClaim before emit runs, so nothing reaches the output
// stream.
void show(Context& context, const ShowArguments& a) {
    auto& record = context.record();
    searchClaim(record, a.admission);
    emit(context.out(), context.json(), claimDocument(record));
}

}  // namespace

void addShowCommand(CLI::App& app, Commands& commands) {
    // Held by the action as well, because the command runs after this function has returned.
    auto arguments = std::make_shared<ShowArguments>();
    auto* command = app.add_subcommand("show", "Show the whole claim of an admission");
    command->add_option("ADMISSION", arguments->admission, "The admission number")->required();
    commands.add(command, [arguments](Context& context) { show(context, *arguments); });
}

}  // namespace cli
