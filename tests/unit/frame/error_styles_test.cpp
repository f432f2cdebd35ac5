/*
 * Checks how errors are raised and how the wrappers around a method body treat a failure.
 * Renumbering replaces the whole failure, relabelling changes only its source, and swallowing
 * hides it and returns a result. The small text helpers build the source names these errors carry.
 */
#include <gtest/gtest.h>

#include "frame/error_handling.hpp"
#include "frame/error_styles.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::UnknownText;

TEST(ErrorHandling, RaiseErrorGivesTheComponentNumberSourceAndUnknownText) {
    EXPECT_EQ(modErrorHandling::ErrorText(9999), UnknownText);
    EXPECT_EQ(modErrorHandling::ErrorText(-5), UnknownText);
    // The number is added to the base 0x80040000: 9999 is 0x270F, which gives 0x8004270F, or
    // -2147211505 as a signed value.
    EXPECT_HALVORAN_ERROR(modErrorHandling::RaiseError(9999, "Member:Search Method"), 0x8004270F,
                          "Member:Search Method");
    try {
        modErrorHandling::RaiseError(9999, "x");
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), -2147211505);
        EXPECT_EQ(e.description(), UnknownText);
    }
}

TEST(ErrorHandling, RaiseErrorGuardsTheSumAgainstOverflow) {
    // The base is -2147221504, so adding -262144 lands exactly on the smallest 32-bit value. One
    // less no longer fits and must be reported as an overflow, not wrapped to a positive number.
    EXPECT_HALVORAN_ERROR(modErrorHandling::RaiseError(-262144, "s"),
                          static_cast<int32_t>(0x80000000), "s");
    try {
        modErrorHandling::RaiseError(-262145, "s");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errc::Overflow);
    }
}

TEST(ErrorStyles, RenumberingLosesTheFailureAndRaises9999) {
    // Nothing of the original survives: 42, "db" and "broken" are all replaced, and a standard
    // exception ends the same way.
    EXPECT_HALVORAN_ERROR(
        frame::renumbering("Employer:Search Method", [] { throw Error(42, "db", "broken"); }),
        errc::Unknown, "Employer:Search Method");
    EXPECT_HALVORAN_ERROR(frame::renumbering("A:B Method", [] { throw std::runtime_error("x"); }),
                          errc::Unknown, "A:B Method");
    EXPECT_EQ(frame::renumbering("A:B Method", [] { return 7; }), 7);
}

TEST(ErrorStyles, RelabellingKeepsNumberAndDescriptionAfterCleanUp) {
    bool cleaned = false;
    try {
        frame::relabelling(
            "Halvoran..Halvoran.ListInPatients", [] { throw Error(-2147467259, "SQLite", "gone"); },
            [&] { cleaned = true; });
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), -2147467259);
        EXPECT_EQ(e.source(), "Halvoran..Halvoran.ListInPatients");
        EXPECT_EQ(e.description(), "gone");
    }
    EXPECT_TRUE(cleaned);
    // A standard exception has no number to keep, so it gets errc::Unexpected. The clean-up
    // argument may be left out.
    EXPECT_HALVORAN_ERROR(frame::relabelling("S", [] { throw std::runtime_error("odd"); }),
                          errc::Unexpected, "S");
}

// The result is read after the failure, through the reference: the first body throws before
// setting it and gives false, the second sets it to true first and gives true.
TEST(ErrorStyles, SwallowingReturnsTheResultHeldAtTheFailure) {
    bool result = false;
    EXPECT_FALSE(frame::swallowing(result, [&] { throw Error(1, "s", "d"); }));
    EXPECT_TRUE(frame::swallowing(result, [&] {
        result = true;
        throw Error(1, "s", "d");
    }));
}

TEST(ErrorStyles, SourceTextsNameClassMemberAndAccessor) {
    EXPECT_EQ(frame::propertyLet("Signatory", "SignatoryName"),
              "Signatory:SignatoryName Property Let");
    EXPECT_EQ(frame::propertyGet("Hospital", "Beds"), "Hospital:Beds Property Get");
    EXPECT_EQ(frame::propertySet("Member", "Employer"), "Member:Employer Property Set");
    EXPECT_EQ(frame::method("Employer", "Search"), "Employer:Search Method");
}

}  // namespace
}  // namespace halvoran
