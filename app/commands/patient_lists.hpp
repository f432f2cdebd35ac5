// The five searchable patient lists and their options, shared by `list` and `batch`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include <halvoran/claim/cls_halvoran.hpp>

namespace cli {

struct PatientListArguments {
    std::string kind;  // inpatients, outpatients, posted, computed, receivable
    std::string search;
    int16_t current = 1;      // outpatients: intCurrent
    int16_t option = 1;       // every list but inpatients: intOption
    std::string type = "1";   // posted: strType
    int16_t patientType = 1;  // posted: intPatientType
    int16_t inOut = 1;        // computed: intInOut
};

inline const std::vector<std::string>& patientListKinds() {
    static const std::vector<std::string> kinds{"inpatients", "outpatients", "posted", "computed",
                                                "receivable"};
    return kinds;
}

// Adds SEARCH and the options that the list of this kind takes (every list's options when
// kind is empty).
void addPatientListOptions(CLI::App& command, PatientListArguments& arguments,
                           const std::string& kind);

// Fills and returns the record's shared result set of that list.
std::shared_ptr<halvoran::db::ResultSet> openPatientList(halvoran::clsHalvoran& record,
                                                         const PatientListArguments& arguments);

}  // namespace cli
