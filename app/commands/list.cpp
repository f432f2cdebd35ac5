// list: the patient lists, the sub-receivable list of a patient, the members and the
// transmittals, each as a table with the procedure's columns.
#include <memory>

#include <halvoran/parties/member.hpp>

#include "commands/commands.hpp"
#include "commands/patient_lists.hpp"
#include "output.hpp"
#include "parse.hpp"

namespace cli {
namespace {

// Turns the rows into JSON first, so the table and the JSON output are made from the same data and
// each list only has to supply its result set.
void print(Context& context, const std::shared_ptr<halvoran::db::ResultSet>& rows) {
    emit(context.out(), context.json(), resultRows(*rows),
         [](std::ostream& out, const Json& d) { printRows(out, d); });
}

struct SubArguments {
    std::string hospNum;
};

struct MemberArguments {
    std::string search, type;
};

struct TransmittalArguments {
    std::string from, to, type;
};

void listTransmittals(Context& context, const TransmittalArguments& a) {
    // Both dates are parsed before the record is asked for, so a bad date is reported without
    // needing a database. The second argument names the command-line argument concerned.
    const auto from = parseDate(a.from, "FROM");
    const auto to = parseDate(a.to, "TO");
    print(context, context.record().ListTransmittal(from, to, a.type));
}

void listMembers(Context& context, const MemberArguments& a) {
    context.record();  // the connection
    // The member is created on its own and is handed no connection, which is why the call above
    // has to come first, although its result is not used.
    const auto member = std::make_shared<halvoran::Member>();
    print(context, member->ListMember(a.search, a.type));
}

}  // namespace

void addListCommands(CLI::App& app, Commands& commands) {
    auto* list = app.add_subcommand("list", "List patients, members or transmittals");
    list->require_subcommand(1);

    // The first text of each pair is both the subcommand's name and the kind given to
    // openPatientList, so it must be a kind that function knows.
    const std::vector<std::pair<std::string, std::string>> lists{
        {"inpatients", "In-patients"},         {"outpatients", "Out-patients"},
        {"posted", "Posted claims"},           {"computed", "Computed claims"},
        {"receivable", "Receivable patients"},
    };
    for (const auto& [kind, description] : lists) {
        // Each pass makes its own struct. With a single shared one, every command would end up
        // with the kind set last, "receivable".
        auto arguments = std::make_shared<PatientListArguments>();
        arguments->kind = kind;
        auto* command = list->add_subcommand(kind, description);
        // The kind is known here and is passed along; batch passes an empty text, because there it
        // is known only after parsing.
        addPatientListOptions(*command, *arguments, kind);
        commands.add(command, [arguments](Context& context) {
            // Nothing is opened while the commands are being built; the database is reached only
            // when the chosen action runs.
            print(context, openPatientList(context.record(), *arguments));
        });
    }

    auto sub = std::make_shared<SubArguments>();
    auto* subCommand = list->add_subcommand("sub", "The sub-receivable list of a patient");
    // A plain list names no patient, but this one belongs to a single patient, so the hospital
    // number is required.
    subCommand->add_option("HOSPNUM", sub->hospNum, "The patient's hospital number")->required();
    commands.add(subCommand, [sub](Context& context) {
        print(context, context.record().ListSubReceivablePatients(sub->hospNum));
    });

    auto members = std::make_shared<MemberArguments>();
    auto* memberCommand = list->add_subcommand("members", "Insured members matching a search");
    memberCommand->add_option("SEARCH", members->search, "The search text")->required();
    // The type is handed to ListMember as typed, without a check here, unlike the list kinds of
    // batch.
    memberCommand->add_option("TYPE", members->type, "The database's search type")->required();
    commands.add(memberCommand, [members](Context& context) { listMembers(context, *members); });

    auto transmittals = std::make_shared<TransmittalArguments>();
    auto* transmittalCommand =
        list->add_subcommand("transmittals", "Transmitted claims of a date range");
    transmittalCommand->add_option("FROM", transmittals->from, "First date")->required();
    transmittalCommand->add_option("TO", transmittals->to, "Last date")->required();
    // Any text is accepted, since a value other than IP or OP has a meaning of its own; a mistyped
    // IP therefore lists both kinds and gives no error.
    transmittalCommand->add_option("TYPE", transmittals->type, "IP, OP or any other for both")
        ->required();
    commands.add(transmittalCommand,
                 [transmittals](Context& context) { listTransmittals(context, *transmittals); });
}

}  // namespace cli
