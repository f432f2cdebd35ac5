// compute ADMISSION --user [--out-patient] [--save]: the database's benefit computation,
// as a table of category, actual charge, benefit and patient's share; --save stores it as
// the admission's actual computation.
#include <memory>

#include <halvoran/charges/computations.hpp>

#include "commands/claim_parts.hpp"
#include "commands/commands.hpp"
#include "commands/record_steps.hpp"
#include "errors.hpp"
#include "output.hpp"

namespace cli {
namespace {

struct ComputeArguments {
    std::string admission, user;
    bool outPatient = false;
    bool save = false;
};

void compute(Context& context, const ComputeArguments& a) {
    auto& record = context.record();
    // 1 selects the in-patient and 2 the out-patient computation. Here the flag alone decides,
    // whereas batch compute also looks at the type of each row.
    const int16_t inOrOut = a.outPatient ? 2 : 1;
    // Loads the claim into the record first; the computation and the optional save below then work
    // through that same record.
    searchClaim(record, a.admission);
    const auto computations = record.Computations();
    const auto amounts = runComputation(*computations, a.admission, a.user, inOrOut);

    Json document{{"admission", a.admission}, {"user", a.user}, {"inOrOut", inOrOut}};
    // Merges the categories key into the top level, beside admission, user and inOrOut, instead of
    // nesting a second document.
    document.update(computedDocument(amounts));
    // Turns true only once saveComputation has returned. If saving throws, nothing is emitted, so
    // a printed document never claims a save that failed.
    document["saved"] = false;
    if (a.save) {
        saveComputation(record, a.admission, a.user, inOrOut, amounts);
        document["saved"] = true;
    }
    emit(context.out(), context.json(), document);
}

}  // namespace

void addComputeCommand(CLI::App& app, Commands& commands) {
    // Shared with the action below, because parsing fills the struct after this function has
    // returned.
    auto arguments = std::make_shared<ComputeArguments>();
    auto* command = app.add_subcommand("compute", "Compute the insurer's benefit of an admission");
    command->add_option("ADMISSION", arguments->admission, "The admission number")->required();
    command->add_option("--user", arguments->user, "The user who computes it")->required();
    command->add_flag("--out-patient", arguments->outPatient, "Use the out-patient computation");
    command->add_flag("--save", arguments->save,
                      "Store the amounts as the admission's actual computation");
    commands.add(command, [arguments](Context& context) { compute(context, *arguments); });
}

}  // namespace cli
