// The patient lists: a name search or a number search by the first non-blank character.
#include <halvoran/claim/cls_halvoran.hpp>

#include <cctype>

#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"

namespace halvoran {
namespace {

using modHalvoran::ListSlot;

// Skips leading spaces and looks at one character only: "  123" and "7 Cruz" are number searches,
// "Cruz 7" is a name search. Empty or all-blank text counts as a name search. Tabs are not
// skipped.
bool isNumberSearch(const std::string& search) {
    const auto first = search.find_first_not_of(' ');
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    return first != std::string::npos && std::isdigit(static_cast<unsigned char>(search[first]));
}

// Returns one of the two pointers it was given and copies nothing, so the names must outlive the
// call. The callers here pass string literals, which do.
const char* procedureFor(const std::string& search, const char* byName, const char* byNumber) {
    return isNumberSearch(search) ? byNumber : byName;
}

// Procedure arguments are built as text, so the numeric options are turned into decimal text
// first.
std::string number(int16_t value) {
    return text::integer(value);
}

}  // namespace

// The search text only picks the procedure; it is then passed on unchanged, leading blanks
// included, whichever procedure was chosen.
std::shared_ptr<db::ResultSet> clsHalvoran::ListInPatients(const std::string& strSearch) {
    return frame::relabelling("Halvoran..Halvoran.ListInPatients", [&] {
        const auto* procedure =
            procedureFor(strSearch, "Halvo_PatientIPList", "Halvo_PatientIPListByID");
        return modHalvoran::reopenList(ListSlot::InPatients,
                                       frame::CallText(procedure).arg(strSearch));
    });
}

// Takes a Variant, so the search may be Null. Null is turned into empty text before the choice is
// made and so lists by name.
std::shared_ptr<db::ResultSet> clsHalvoran::ListOutPatients(const Variant& strSearch,
                                                            int16_t intCurrent, int16_t intOption) {
    return frame::relabelling("Halvoran..Halvoran_ListOutPatients", [&] {
        // The Null test comes first so that toText is called only on a value that is there.
        const auto search = strSearch.isNull() ? std::string() : strSearch.toText();
        const auto* procedure =
            procedureFor(search, "Halvo_PatientOPList", "Halvo_PatientOPListByID");
        // The arguments are positional: search text, then intCurrent, then intOption.
        return modHalvoran::reopenList(
            ListSlot::OutPatients,
            frame::CallText(procedure).arg(search).arg(number(intCurrent)).arg(number(intOption)));
    });
}

// Lists posted patients by name or number, with the option, the type text and the patient type as
// further arguments.
std::shared_ptr<db::ResultSet> clsHalvoran::ListPostedPatients(const std::string& strSearch,
                                                               const std::string& strType,
                                                               int16_t intOption,
                                                               int16_t intPatientType) {
    return frame::relabelling("Halvoran..Halvoran.ListPostedPatients", [&] {
        // The two names differ in word order, "PostedIPList" against "PostedListIP", so neither
        // can be built by adding a suffix to the other.
        const auto* procedure =
            procedureFor(strSearch, "Halvo_PatientPostedIPList", "Halvo_PatientPostedListIPByID");
        // The option goes before the type, the reverse of their order among the arguments.
        return modHalvoran::reopenList(ListSlot::PostedPatients, frame::CallText(procedure)
                                                                     .arg(strSearch)
                                                                     .arg(number(intOption))
                                                                     .arg(strType)
                                                                     .arg(number(intPatientType)));
    });
}

// Both procedures take the same three arguments in the same order, so only the name depends on the
// search text.
std::shared_ptr<db::ResultSet> clsHalvoran::ListComputedPatients(const std::string& strSearch,
                                                                 int16_t intOption,
                                                                 int16_t intInOut) {
    return frame::relabelling("Halvoran..Halvoran.ListComputedPatients", [&] {
        const auto* procedure = procedureFor(strSearch, "Halvo_PatientComputedInOutList",
                                             "Halvo_PatientComputedListInOutByID");
        // Every list method in this file uses a ListSlot of its own, so reopening this list does
        // not take the slot of another.
        return modHalvoran::reopenList(
            ListSlot::Computed,
            frame::CallText(procedure).arg(strSearch).arg(number(intOption)).arg(number(intInOut)));
    });
}

// Works like the computed list, but the option is the only argument besides the search text.
std::shared_ptr<db::ResultSet> clsHalvoran::ListReceivablePatients(const std::string& strSearch,
                                                                   int16_t intOption) {
    return frame::relabelling("Halvoran..Halvoran.ListReceivablePatients", [&] {
        const auto* procedure = procedureFor(strSearch, "Halvo_PatientReceivableList",
                                             "Halvo_PatientReceivableListByID");
        return modHalvoran::reopenList(
            ListSlot::Receivable, frame::CallText(procedure).arg(strSearch).arg(number(intOption)));
    });
}

// There is no choice between name and number here: the hospital number goes straight to the one
// procedure, whatever its first character is.
std::shared_ptr<db::ResultSet> clsHalvoran::ListSubReceivablePatients(
    const std::string& strHospNum) {
    return frame::relabelling("Halvoran..Halvoran.ListSubReceivablePatients", [&] {
        return modHalvoran::reopenList(ListSlot::SubReceivable,
                                       frame::CallText("Halvo_PatientSubList").arg(strHospNum));
    });
}

}  // namespace halvoran
