// The shape shared by the three users recorded for a claim: an identifier, a name and
// initials. Each concrete class names itself in the sources of its errors.
#pragma once

#include <string>

#include <halvoran/frame/numbered.hpp>

namespace halvoran {

class RecordedUser : public Numbered {
public:
    std::string UserId() const;
    void setUserId(const std::string& v);
    std::string UserName() const;
    void setUserName(const std::string& v);
    std::string Initials() const;
    void setInitials(const std::string& v);

protected:
    RecordedUser() = default;

private:
    std::string userId_, userName_, initials_;
};

}  // namespace halvoran
