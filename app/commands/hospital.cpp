// hospital: the hospital's identity and its active signatory, as InitConnection loaded them.
#include "commands/commands.hpp"
#include "output.hpp"

namespace cli {
namespace {

// Loads nothing by itself: the hospital and the signatory are already part of the record once the
// context has connected, so there is no search step as in the claim commands.
void showHospital(Context& context) {
    auto& record = context.record();
    const auto hospital = record.Hospital();
    const auto signatory = record.Signatory();
    const Json document{
        {"hospital",
         {
             {"HospitalName", hospital->HospitalName()},
             {"AccrNumber", hospital->AccrNumber()},
             {"Category", hospital->Category()},
             {"Category2", hospital->Category2()},
             {"Beds", hospital->Beds()},
             {"Address", hospital->Address()},
             {"Street", hospital->Street()},
             {"Barangay", hospital->Barangay()},
             {"Municipality", hospital->Municipality()},
             {"Province", hospital->Province()},
             {"ZipCode", hospital->ZipCode()},
         }},
        {"signatory",
         {
             {"SignatoryName", signatory->SignatoryName()},
             {"OfficialCapacity", signatory->OfficialCapacity()},
         }},
    };
    // No printer is passed, unlike in init and batch, so the text output uses the general layout
    // of emit and a key added above needs no second change for it.
    emit(context.out(), context.json(), document);
}

}  // namespace

void addHospitalCommand(CLI::App& app, Commands& commands) {
    auto* command = app.add_subcommand("hospital", "Show the hospital and its active signatory");
    // The command has no options, so the function itself serves as the action and no shared
    // argument struct is needed.
    commands.add(command, showHospital);
}

}  // namespace cli
