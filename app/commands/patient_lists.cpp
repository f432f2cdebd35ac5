/*
 * Ties the patient list options on the command line to the record calls that use them. One
 * function binds the options to a PatientListArguments, and after parsing the other passes its
 * fields to the list call its kind names. The two must agree: an option offered for a kind has to
 * be one that kind's call takes.
 */
#include "commands/patient_lists.hpp"

namespace cli {

void addPatientListOptions(CLI::App& command, PatientListArguments& arguments,
                           const std::string& kind) {
    // An empty kind means the command is not tied to one list, so every option is offered.
    const bool any = kind.empty();
    command.add_option("SEARCH", arguments.search,
                       "A name, or a number when it starts with a digit (default: all)");
    if (any || kind == "outpatients")
        command.add_option("--current", arguments.current, "outpatients: intCurrent (default 1)");
    // Inpatients is the one list whose call takes no option value.
    if (any || kind != "inpatients")
        command.add_option("--option", arguments.option, "intOption (default 1)");
    if (any || kind == "posted") {
        command.add_option("--type", arguments.type, "posted: strType (default 1)");
        command.add_option("--patient-type", arguments.patientType,
                           "posted: intPatientType (default 1)");
    }
    if (any || kind == "computed")
        command.add_option("--in-out", arguments.inOut, "computed: intInOut (default 1)");
}

std::shared_ptr<halvoran::db::ResultSet> openPatientList(halvoran::clsHalvoran& record,
                                                         const PatientListArguments& a) {
    if (a.kind == "inpatients") return record.ListInPatients(a.search);
    if (a.kind == "outpatients")
        return record.ListOutPatients(halvoran::Variant(a.search), a.current, a.option);
    if (a.kind == "posted")
        return record.ListPostedPatients(a.search, a.type, a.option, a.patientType);
    if (a.kind == "computed") return record.ListComputedPatients(a.search, a.option, a.inOut);
    // Reached for "receivable" and also for an unknown or empty kind, so callers must check the
    // kind first.
    return record.ListReceivablePatients(a.search, a.option);
}

}  // namespace cli
