/*
 * Checks the table of class identities and the creation of objects from it, by class identifier or
 * by name with the "ClassHalvoran." prefix. The table's creatable flag decides whether a known
 * class may be made this way.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

TEST(ClassIdentities, TwentySixClassesTwoNotCreatable) {
    const auto& all = classIdentities();
    EXPECT_EQ(all.size(), 26u);
    // Collecting names in a set makes the check independent of the table's order.
    std::set<std::string> notCreatable;
    for (const auto& c : all)
        if (!c.creatable) notCreatable.insert(c.name);
    EXPECT_EQ(notCreatable, (std::set<std::string>{"Payment", "DocAnesthesiologist"}));
}

TEST(CreateObject, ByClassIdentifierInAnyCaseOrByName) {
    // The identifier is in lower case here and in upper case further down; both must match.
    auto h = createObject<Hospital>("{5f423a4a-9f6c-443b-ae6c-746d995030a5}");
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->className(), "Hospital");
    EXPECT_NE(createObject<Signatory>("ClassHalvoran.Signatory"), nullptr);
    EXPECT_NE(createObject<clsHalvoran>("{4B3D6C4F-CA5B-4A60-B838-E6B8EA4256F9}"), nullptr);
}

TEST(CreateObject, EveryCreatableClassIsMadeByItsIdentifierAndItsName) {
    for (const auto& c : classIdentities()) {
        if (!c.creatable) continue;
        for (const std::string& id :
             {std::string(c.classId), std::string("ClassHalvoran.") + c.name}) {
            const auto object = createObject(id);
            ASSERT_NE(object, nullptr) << id;
            // Comparing class names catches an entry tied to the wrong class, which a null check
            // alone would miss.
            EXPECT_STREQ(object->className(), c.name) << id;
        }
    }
}

// A known class that may not be created gives a different error from an unknown identifier,
// whether it is asked for by name or by identifier.
TEST(CreateObject, RefusesUnknownAndLibraryOnlyClasses) {
    EXPECT_HALVORAN_ERROR(createObject("{00000000-0000-0000-0000-000000000000}"),
                          errc::ClassNotRegistered, "createObject");
    EXPECT_HALVORAN_ERROR(createObject("ClassHalvoran.Payment"), errc::ClassNotCreatable,
                          "createObject");
    EXPECT_HALVORAN_ERROR(createObject("{A762F1FC-2785-4622-9263-58DCBA461D18}"),
                          errc::ClassNotCreatable, "createObject");
}

}  // namespace
}  // namespace halvoran
