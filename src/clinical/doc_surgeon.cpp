/*
 * Keeps one surgeon's line: doctor, service, date, fees and the two registration numbers. Every
 * property passes through the trapped helpers with its class and property name, and nothing is
 * validated. The date has two pairs of accessors over one field, so a value set through either
 * pair is read back through both.
 */
#include <halvoran/clinical/doc_surgeon.hpp>

#include "frame/error_styles.hpp"

namespace halvoran {

using frame::trappedGet;
using frame::trappedLet;

void DocSurgeon::setHalvoNumber(const std::string& v) {
    trappedLet("DocSurgeon", "HalvoNumber", halvoNumber_, v);
}
std::string DocSurgeon::HalvoNumber() const {
    return trappedGet("DocSurgeon", "HalvoNumber", halvoNumber_);
}
void DocSurgeon::setTinNumber(const std::string& v) {
    trappedLet("DocSurgeon", "TinNumber", tinNumber_, v);
}
std::string DocSurgeon::TinNumber() const {
    return trappedGet("DocSurgeon", "TinNumber", tinNumber_);
}
// The fees are double, matching the parameters of fillDoctorLine, so binary rounding applies to
// them; Doc uses Currency instead.
void DocSurgeon::setPatientPF(double v) {
    trappedLet("DocSurgeon", "PatientPF", patientPF_, v);
}
double DocSurgeon::PatientPF() const {
    return trappedGet("DocSurgeon", "PatientPF", patientPF_);
}
void DocSurgeon::setHalvoranPF(double v) {
    trappedLet("DocSurgeon", "HalvoranPF", halvoranPF_, v);
}
double DocSurgeon::HalvoranPF() const {
    return trappedGet("DocSurgeon", "HalvoranPF", halvoranPF_);
}
void DocSurgeon::setActualPF(double v) {
    trappedLet("DocSurgeon", "ActualPF", actualPF_, v);
}
double DocSurgeon::ActualPF() const {
    return trappedGet("DocSurgeon", "ActualPF", actualPF_);
}
void DocSurgeon::setServicePerformed(const std::string& v) {
    trappedLet("DocSurgeon", "ServicePerformed", servicePerformed_, v);
}
std::string DocSurgeon::ServicePerformed() const {
    return trappedGet("DocSurgeon", "ServicePerformed", servicePerformed_);
}
// This is the setter that fillDoctorLine calls, so the name must stay available on the item type.
void DocSurgeon::setDatePerformed(Date v) {
    trappedLet("DocSurgeon", "DatePerformed", datePerformed_, v);
}
Date DocSurgeon::DatePerformed() const {
    return trappedGet("DocSurgeon", "DatePerformed", datePerformed_);
}
void DocSurgeon::setDocName(const std::string& v) {
    trappedLet("DocSurgeon", "DocName", docName_, v);
}
std::string DocSurgeon::DocName() const {
    return trappedGet("DocSurgeon", "DocName", docName_);
}
void DocSurgeon::setDocCode(const std::string& v) {
    trappedLet("DocSurgeon", "DocCode", docCode_, v);
}
std::string DocSurgeon::DocCode() const {
    return trappedGet("DocSurgeon", "DocCode", docCode_);
}
// The second name of the date of the service.
void DocSurgeon::setDatePeformed(Date v) {
    // Writes the same datePerformed_ as setDatePerformed; only the property name given to the
    // helper differs. The last call through either name wins.
    trappedLet("DocSurgeon", "DatePeformed", datePerformed_, v);
}
// Reads the shared field, so it also returns a date that was set through setDatePerformed.
Date DocSurgeon::DatePeformed() const {
    return trappedGet("DocSurgeon", "DatePeformed", datePerformed_);
}

}  // namespace halvoran
