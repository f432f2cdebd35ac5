/*
 * Makes an object from a class identifier given as text. The identifier is first resolved to a
 * class identity, which supplies the class name and says whether callers may create it; the name
 * then selects a factory from a fixed table. An identifier that fails any of these steps ends in
 * an Error, so a caller never gets a null pointer.
 */
#include <halvoran/claim/create_object.hpp>

#include <functional>
#include <map>

#include <halvoran/charges/charges.hpp>
#include <halvoran/charges/computations.hpp>
#include <halvoran/claim/cls_halvoran.hpp>
#include <halvoran/parties/member.hpp>
#include <halvoran/parties/user.hpp>
#include <halvoran/platform/class_identity.hpp>
#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

namespace halvoran {
namespace {

// Each class gets a plain function of the same signature, so that one map can hold them all. T
// must derive from Object and have a default constructor.
template <class T>
std::shared_ptr<Object> make() {
    return std::make_shared<T>();
}

using Factory = std::shared_ptr<Object> (*)();

const std::map<std::string, Factory>& factories() {
    // Built once, on the first call, and shared afterwards. The keys must match the names in the
    // class identities exactly, including case.
    static const std::map<std::string, Factory> table = {
        {"clsHalvoran", &make<clsHalvoran>},
        {"Member", &make<Member>},
        {"Employer", &make<Employer>},
        {"User", &make<User>},
        {"ClaimUser", &make<ClaimUser>},
        {"PostUser", &make<PostUser>},
        {"TransUser", &make<TransUser>},
        {"Charges", &make<Charges>},
        {"Actual", &make<Actual>},
        {"Claim", &make<Claim>},
        {"Computations", &make<Computations>},
        {"Diagnosis", &make<Diagnosis>},
        {"FinalDiagnosis", &make<FinalDiagnosis>},
        {"Diag", &make<Diag>},
        {"Doctors", &make<Doctors>},
        {"Physician", &make<Physician>},
        {"Doc", &make<Doc>},
        {"Surgeon", &make<Surgeon>},
        {"DocSurgeon", &make<DocSurgeon>},
        {"Anesthesiologist", &make<Anesthesiologist>},
        {"Payments", &make<Payments>},
        {"ItemPayment", &make<ItemPayment>},
        {"Signatory", &make<Signatory>},
        {"Hospital", &make<Hospital>},
    };
    return table;
}

}  // namespace

std::shared_ptr<Object> createObject(const std::string& identifier) {
    const auto* identity = findClassIdentity(identifier);
    // Only the first 80 bytes of an unknown identifier go into the message, which bounds its
    // length.
    if (!identity)
        throw Error(errc::ClassNotRegistered, "createObject",
                    "Class not registered: " + identifier.substr(0, 80));
    if (!identity->creatable)
        throw Error(errc::ClassNotCreatable, "createObject",
                    std::string("Class not available: ") + identity->name +
                        " objects are made only by their collection");
    // The lookup uses the resolved name, not the caller's identifier. A new creatable class
    // therefore needs both an identity and a row in the table; with the identity alone it ends in
    // the error below.
    const auto it = factories().find(identity->name);
    if (it == factories().end())
        throw Error(errc::ClassNotRegistered, "createObject",
                    std::string("Class not registered: ") + identity->name);
    return it->second();
}

}  // namespace halvoran
