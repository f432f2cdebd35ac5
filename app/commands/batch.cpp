// batch compute|post LIST [SEARCH]: computes or posts every admission of a patient list,
// goes on past a failing claim and ends with a summary of what was done and what failed.
#include <memory>
#include <vector>

#include "commands/commands.hpp"
#include "commands/patient_lists.hpp"
#include "commands/record_steps.hpp"
#include "errors.hpp"
#include "progress.hpp"

namespace cli {
namespace {

// One struct serves both actions, but each action registers only the options it reads: compute
// fills user, outPatient and save, post fills user and secondForm. Fields without an option keep
// the defaults given here.
struct BatchArguments {
    PatientListArguments list;
    std::string user;
    bool outPatient = false, save = false, secondForm = false;
};

struct Admission {
    std::string number;
    // True only for a row whose PatientType is "O"; a null or another value, or a list without
    // that column, leaves the admission an in-patient.
    bool outPatient = false;
};

// The admissions of the list, read before any claim is worked on.
std::vector<Admission> admissionsOf(halvoran::db::ResultSet& rows) {
    std::vector<Admission> admissions;
    // An empty list returns before any field is looked up, so the batch then reports 0 done and 0
    // failed and ends without an error.
    if (rows.RecordCount() < 1) return admissions;
    // The lists differ in their columns, so the column is looked for once. The && chain below then
    // asks for PatientType only if the column exists, and for its text only if the value is not
    // null.
    bool hasType = false;
    for (int32_t i = 0; i < rows.fieldCount(); ++i)
        hasType = hasType || rows.fieldName(i) == "PatientType";
    for (rows.MoveFirst(); !rows.atEnd(); rows.MoveNext())
        admissions.push_back(
            {rows.field("AdmNumber").toText(), hasType && !rows.field("PatientType").isNull() &&
                                                   rows.field("PatientType").toText() == "O"});
    return admissions;
}

void textSummary(std::ostream& out, const Json& d) {
    out << d["action"].get<std::string>() << ": " << d["done"].size() << " done, "
        << d["failed"].size() << " failed\n";
    for (const auto& failure : d["failed"])
        out << "  " << failure["admission"].get<std::string>() << ": "
            << failure["error"].get<std::string>() << '\n';
}

void runBatch(Context& context, const BatchArguments& a, bool posting) {
    auto& record = context.record();
    // This runs outside the try below, so a list that cannot be opened or read ends the whole
    // command before any claim is touched.
    const auto admissions = admissionsOf(*openPatientList(record, a.list));
    const std::string action = posting ? "post" : "compute";

    Progress progress(context.out(), context.err(), standardErrorIsTerminal(), context.json(),
                      admissions.size());
    Json done = Json::array(), failed = Json::array();
    for (const auto& admission : admissions) {
        // Each admission has its own try, which is what lets the loop go on to the next one after
        // a failure.
        try {
            if (posting) {
                postClaim(record, admission.number, a.user, a.secondForm);
            } else {
                // The || binds tighter than the ?:, so either flag is enough for 2. Without
                // --out-patient a row of type "O" gives 2 and a row of type "I" gives 1; with the
                // flag both give 2.
                const int16_t inOrOut = a.outPatient || admission.outPatient ? 2 : 1;
                // The claim is loaded before its computation runs, the same order that the single
                // compute command keeps.
                searchClaim(record, admission.number);
                const auto amounts =
                    runComputation(*record.Computations(), admission.number, a.user, inOrOut);
                if (a.save) saveComputation(record, admission.number, a.user, inOrOut, amounts);
            }
            // Reached only when every step above succeeded, so an admission whose amounts were
            // computed but could not be saved is listed as failed, not as done.
            done.push_back(admission.number);
            progress.step(admission.number, true, posting ? "posted" : "computed");
        } catch (const std::exception& e) {
            Json failure{{"admission", admission.number}, {"error", describeFailure(e, action)}};
            // Only the library's own errors carry a number, a source and a description. Other
            // exceptions leave these keys out, and the text summary does not read them.
            if (const auto* error = dynamic_cast<const halvoran::Error*>(&e)) {
                failure["number"] = error->number();
                failure["source"] = error->source();
                failure["description"] = error->description();
            }
            failed.push_back(std::move(failure));
            progress.step(admission.number, false, describeFailure(e, action));
        }
    }
    progress.finish();

    const Json document{
        {"action", action}, {"list", a.list.kind}, {"done", done}, {"failed", failed}};
    emit(context.out(), context.json(), document, textSummary);
    // Thrown only after the summary is written, so the output is complete and the command still
    // ends as failed. With 2 failures in a list of 10 the message is "2 of 10 claims failed".
    if (!failed.empty())
        throw CommandError(std::to_string(failed.size()) + " of " +
                           std::to_string(admissions.size()) + " claims failed");
}

CLI::App* addBatchAction(CLI::App& batch, Commands& commands, bool posting) {
    // The options write into this struct during parsing, after this function has returned. The
    // copy of the pointer held by the action below keeps it alive until then and until the action
    // runs.
    auto arguments = std::make_shared<BatchArguments>();
    auto* command = batch.add_subcommand(
        posting ? "post" : "compute",
        posting ? "Post every claim of a list" : "Compute every admission of a list");
    // The kind is checked while the command line is parsed, so an unknown list is refused before a
    // database is needed.
    command->add_option("LIST", arguments->list.kind, "The patient list")
        ->required()
        ->check(CLI::IsMember(patientListKinds()));
    addPatientListOptions(*command, arguments->list, "");
    if (posting) {
        command->add_option("--user", arguments->user,
                            "The posting user (default: the one each claim records)");
        command->add_flag("--second-form", arguments->secondForm,
                          "Post with Halvo_SavePostedDataNew (with the ICD codes)");
    } else {
        // A computation has no recorded user to fall back on, hence the option is required here,
        // while for posting it may stay empty.
        command->add_option("--user", arguments->user, "The user who computes")->required();
        command->add_flag("--out-patient", arguments->outPatient,
                          "Use the out-patient computation for every admission (default: by "
                          "each row's PatientType)");
        command->add_flag("--save", arguments->save,
                          "Store each computation as the admission's actual computation");
    }
    commands.add(command, [arguments, posting](Context& context) {
        runBatch(context, *arguments, posting);
    });
    return command;
}

}  // namespace

void addBatchCommand(CLI::App& app, Commands& commands) {
    auto* batch = app.add_subcommand("batch", "Compute or post every admission of a list");
    batch->require_subcommand(1);
    addBatchAction(*batch, commands, false);
    addBatchAction(*batch, commands, true);
}

}  // namespace cli
