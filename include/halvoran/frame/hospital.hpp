// The hospital's identity as the claims database records it.
#pragma once

#include <string>

#include <halvoran/frame/numbered.hpp>
#include <halvoran/platform/variant.hpp>

namespace halvoran {

// Holds a hospital's details as plain strings, read and written one at a time. The inline setters
// store whatever they are given without checking it, and the getters return copies, so changing a
// returned string leaves the object as it was. The Numbered base takes the instance number before
// these strings are constructed.
class Hospital : public Numbered {
public:
    const char* className() const override { return "Hospital"; }

    // Kept in category2_, apart from category_, so setCategory2 leaves category_ untouched.
    std::string Category2() const { return category2_; }
    void setCategory2(const std::string& v) { category2_ = v; }
    std::string ZipCode() const { return zipCode_; }
    void setZipCode(const std::string& v) { zipCode_ = v; }
    std::string Province() const { return province_; }
    void setProvince(const std::string& v) { province_ = v; }
    std::string Municipality() const { return municipality_; }
    void setMunicipality(const std::string& v) { municipality_ = v; }
    std::string Barangay() const { return barangay_; }
    void setBarangay(const std::string& v) { barangay_ = v; }
    std::string Street() const { return street_; }
    void setStreet(const std::string& v) { street_ = v; }

    std::string Category() const;
    void setCategory(const std::string& v);
    std::string Address() const;
    void setAddress(const std::string& v);
    std::string Beds() const;
    void setBeds(const std::string& v);
    std::string AccrNumber() const;
    void setAccrNumber(const std::string& v);
    std::string HospitalName() const;
    void setHospitalName(const std::string& v);

    // Kept for callers that use it; it changes nothing and calls nothing.
    void UpdateHospitalInfo(const std::string& strHospitalName, const Variant& str) const;

private:
    // All are empty until set. beds_ is text as well, so numeric use needs a conversion that copes
    // with an empty string.
    std::string hospitalName_, accrNumber_, beds_, address_, category_, street_, barangay_,
        municipality_, province_, zipCode_, category2_;
};

}  // namespace halvoran
