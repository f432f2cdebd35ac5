// The insured member's employer: its number, name and address.
#pragma once

#include <string>

#include <halvoran/frame/numbered.hpp>

namespace halvoran {

class Employer : public Numbered {
public:
    const char* className() const override { return "Employer"; }

    std::string Address() const;
    void setAddress(const std::string& v);
    std::string EmployerName() const;
    void setEmployerName(const std::string& v);
    std::string EmployerNumber() const;
    void setEmployerNumber(const std::string& v);

    // Loads the employer of this number; true when the database knows it. The stored number
    // is the argument without its leading and trailing blanks.
    bool Search(const std::string& strEmployerNumber);

private:
    std::string address_, employerName_, employerNumber_;
};

}  // namespace halvoran
