/*
 * Holds an employer's number, name and address and fills them from the database by employer
 * number. Search reads through the thread's shared connection and stores what it finds through the
 * setters.
 */
#include <halvoran/parties/employer.hpp>

#include "frame/call_text.hpp"
#include "frame/error_styles.hpp"
#include "frame/mod_halvoran.hpp"

namespace halvoran {
namespace {

using frame::trappedGet;
using frame::trappedLet;

// Only the space character counts as a blank.
std::string withoutBlanks(const std::string& s) {
    // For "  12 " the first non-blank is at 2 and the last at 3, so two characters are kept: "12".
    // A text of spaces alone has no such position and gives an empty string.
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string Employer::Address() const {
    return trappedGet("Employer", "Address", address_);
}
void Employer::setAddress(const std::string& v) {
    trappedLet("Employer", "Address", address_, v);
}
std::string Employer::EmployerName() const {
    return trappedGet("Employer", "EmployerName", employerName_);
}
void Employer::setEmployerName(const std::string& v) {
    trappedLet("Employer", "EmployerName", employerName_, v);
}
std::string Employer::EmployerNumber() const {
    return trappedGet("Employer", "EmployerNumber", employerNumber_);
}
void Employer::setEmployerNumber(const std::string& v) {
    trappedLet("Employer", "EmployerNumber", employerNumber_, v);
}

bool Employer::Search(const std::string& strEmployerNumber) {
    // The setters have traps of their own, but this outer one catches their errors again, so the
    // caller sees "Employer:Search Method" as the source.
    return frame::renumbering(frame::method("Employer", "Search"), [&] {
        bool result = false;
        auto rs =
            modHalvoran::openRead(frame::CallText("Halvo_EmployerInfo").arg(strEmployerNumber));
        if (rs->RecordCount() < 1) {
            setEmployerNumber("");
            setEmployerName("");
            setAddress("");
        } else {
            // The lookup was sent the number as typed; only the stored copy loses its outer
            // blanks.
            setEmployerNumber(withoutBlanks(strEmployerNumber));
            setEmployerName(rs->field("EmployerName").toText());
            setAddress(rs->field("EmployerAddress").toText());
            result = true;
        }
        if (rs->isOpen()) rs->Close();
        return result;
    });
}

}  // namespace halvoran
