/*
 * Keeps one doctor's line: code, name, service, date and three fees. Each property is a setter and
 * getter pair over a single field, and both go through the trapped helpers with the class and
 * property names as text. No value is checked or derived here, so the three fees are independent:
 * changing one does not adjust the others.
 */
#include <halvoran/clinical/doc.hpp>

#include "frame/error_styles.hpp"

namespace halvoran {

using frame::trappedGet;
using frame::trappedLet;

// The fees here are Currency, whereas DocSurgeon keeps its fees as double.
void Doc::setPatientPF(Currency v) {
    trappedLet("Doc", "PatientPF", patientPF_, v);
}
Currency Doc::PatientPF() const {
    return trappedGet("Doc", "PatientPF", patientPF_);
}
void Doc::setHalvoranPF(Currency v) {
    trappedLet("Doc", "HalvoranPF", halvoranPF_, v);
}
Currency Doc::HalvoranPF() const {
    return trappedGet("Doc", "HalvoranPF", halvoranPF_);
}
void Doc::setActualPF(Currency v) {
    trappedLet("Doc", "ActualPF", actualPF_, v);
}
Currency Doc::ActualPF() const {
    return trappedGet("Doc", "ActualPF", actualPF_);
}
// The spelling DatePeformed is part of the method name and of the text given to the helper; the
// two should change together.
void Doc::setDatePeformed(Date v) {
    trappedLet("Doc", "DatePeformed", datePeformed_, v);
}
Date Doc::DatePeformed() const {
    return trappedGet("Doc", "DatePeformed", datePeformed_);
}
void Doc::setServicePerformed(const std::string& v) {
    trappedLet("Doc", "ServicePerformed", servicePerformed_, v);
}
std::string Doc::ServicePerformed() const {
    return trappedGet("Doc", "ServicePerformed", servicePerformed_);
}
void Doc::setDocCode(const std::string& v) {
    trappedLet("Doc", "DocCode", docCode_, v);
}
std::string Doc::DocCode() const {
    return trappedGet("Doc", "DocCode", docCode_);
}
void Doc::setDocName(const std::string& v) {
    trappedLet("Doc", "DocName", docName_, v);
}
std::string Doc::DocName() const {
    return trappedGet("Doc", "DocName", docName_);
}

}  // namespace halvoran
