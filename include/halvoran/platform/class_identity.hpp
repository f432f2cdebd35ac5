// The identities of the library's classes: class and interface identifiers, and whether
// other programs may create them.
#pragma once

#include <string>
#include <vector>

namespace halvoran {

struct ClassIdentity {
    const char* name;         // "Member"
    const char* classId;      // "{BE15566E-...}"
    const char* interfaceId;  // the dual interface "_Member"
    bool creatable;
};

inline constexpr const char* TypeLibraryName = "ClassHalvoran";
inline constexpr const char* TypeLibraryId = "{56D5A0FF-6D82-4395-8126-77ABBE392B1B}";

// The 26 classes, in the order of the type library.
const std::vector<ClassIdentity>& classIdentities();
// By class identifier in braces (any letter case) or "ClassHalvoran.<Name>"; null if unknown.
const ClassIdentity* findClassIdentity(const std::string& identifier);

}  // namespace halvoran
