// post ADMISSION [--second-form] [--user]: posts the loaded claim in one call.
#include <memory>

#include "commands/commands.hpp"
#include "commands/record_steps.hpp"

namespace cli {
namespace {

struct PostArguments {
    std::string admission, user;
    bool secondForm = false;
};

// The claim is posted while the arguments of emit are evaluated, so a failed posting throws before
// anything is printed.
void post(Context& context, const PostArguments& a) {
    emit(context.out(), context.json(),
         postClaim(context.record(), a.admission, a.user, a.secondForm));
}

}  // namespace

void addPostCommand(CLI::App& app, Commands& commands) {
    // Shared with the action below, since parsing fills it only after this function returns.
    auto arguments = std::make_shared<PostArguments>();
    auto* command = app.add_subcommand("post", "Post the claim of an admission");
    command->add_option("ADMISSION", arguments->admission, "The admission number")->required();
    command->add_flag("--second-form", arguments->secondForm,
                      "Post with Halvo_SavePostedDataNew (with the ICD codes)");
    // Left out, the user stays empty, and postClaim then keeps the posting user that the loaded
    // claim holds.
    command->add_option("--user", arguments->user,
                        "The posting user (default: the one the claim records)");
    commands.add(command, [arguments](Context& context) { post(context, *arguments); });
}

}  // namespace cli
