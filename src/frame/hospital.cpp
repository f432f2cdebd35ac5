/*
 * Keeps a hospital's details as text and passes every read and write of them through the
 * renumbering trap. A failure inside an accessor therefore reaches the caller as component error
 * 9999, with a source built from the class and property names, such as "Hospital:Category Property
 * Get". The values are stored as given, without trimming or checking.
 */
#include <halvoran/frame/hospital.hpp>

#include "frame/error_styles.hpp"

namespace halvoran {

using frame::trappedGet;
using frame::trappedLet;

std::string Hospital::Category() const {
    return trappedGet("Hospital", "Category", category_);
}
void Hospital::setCategory(const std::string& v) {
    trappedLet("Hospital", "Category", category_, v);
}
std::string Hospital::Address() const {
    return trappedGet("Hospital", "Address", address_);
}
void Hospital::setAddress(const std::string& v) {
    trappedLet("Hospital", "Address", address_, v);
}
// The bed count is text too, so a caller that calculates with it must convert it.
std::string Hospital::Beds() const {
    return trappedGet("Hospital", "Beds", beds_);
}
void Hospital::setBeds(const std::string& v) {
    trappedLet("Hospital", "Beds", beds_, v);
}
std::string Hospital::AccrNumber() const {
    return trappedGet("Hospital", "AccrNumber", accrNumber_);
}
void Hospital::setAccrNumber(const std::string& v) {
    trappedLet("Hospital", "AccrNumber", accrNumber_, v);
}
std::string Hospital::HospitalName() const {
    return trappedGet("Hospital", "HospitalName", hospitalName_);
}
void Hospital::setHospitalName(const std::string& v) {
    trappedLet("Hospital", "HospitalName", hospitalName_, v);
}

void Hospital::UpdateHospitalInfo(const std::string& /*strHospitalName*/,
                                  const Variant& /*str*/) const {}

}  // namespace halvoran
