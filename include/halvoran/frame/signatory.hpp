// The hospital's active signatory: who signs the claims, and in what capacity.
#pragma once

#include <string>

#include <halvoran/frame/numbered.hpp>

namespace halvoran {

class Signatory : public Numbered {
public:
    const char* className() const override { return "Signatory"; }

    std::string OfficialCapacity() const;
    void setOfficialCapacity(const std::string& v);
    std::string SignatoryName() const;
    void setSignatoryName(const std::string& v);

private:
    std::string signatoryName_, officialCapacity_;
};

}  // namespace halvoran
