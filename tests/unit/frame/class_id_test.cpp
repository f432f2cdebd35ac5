/*
 * Checks the instance numbers handed out to numbered objects. One counter per thread serves every
 * class, goes up by one for each object and does not come down when objects are released. The
 * tests therefore run on threads of their own, so that exact numbers can be expected.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include <halvoran/halvoran.hpp>

#include "frame/class_id_generator.hpp"

namespace halvoran {
namespace {

int32_t idOf(const Numbered& o) {
    return o.ClassDebugID().toLong();
}

// Each case runs on a fresh thread, whose counter starts at 0.
template <class F>
void onFreshThread(F&& f) {
    // Joining before returning lets callers read variables the lambda wrote through references.
    std::thread t(std::forward<F>(f));
    t.join();
}

TEST(InstanceNumbers, FirstObjectOfAThreadIsOneWhateverItsClass) {
    onFreshThread([] {
        const auto h = std::make_shared<Hospital>();
        const auto s = std::make_shared<Signatory>();
        EXPECT_EQ(idOf(*h), 1);
        EXPECT_EQ(idOf(*s), 2);
        EXPECT_EQ(h->ClassDebugID().type(), Variant::Type::Long);
    });
}

TEST(InstanceNumbers, ReleasingNeverLowersTheCounter) {
    onFreshThread([] {
        // Each of the three objects is released at once, yet the next one still gets 4.
        for (int i = 0; i < 3; ++i) std::make_shared<Signatory>();
        EXPECT_EQ(idOf(Signatory()), 4);
    });
}

TEST(InstanceNumbers, ThreadsCountSeparately) {
    int32_t a = 0, b = 0;
    onFreshThread([&] {
        Hospital h1, h2;
        a = idOf(h2);
    });
    onFreshThread([&] { b = idOf(Hospital()); });
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(InstanceNumbers, TheRecordItselfTakesNoNumber) {
    onFreshThread([] {
        clsHalvoran record;
        // Signatory and Hospital are the record's last two children.
        EXPECT_EQ(idOf(*record.Hospital()), idOf(*record.Signatory()) + 1);
        // The counter stands at the last child's number, so creating the record added nothing for
        // itself.
        EXPECT_EQ(modClassIDGenerator::currentForTesting(), idOf(*record.Hospital()));
    });
}

TEST(InstanceNumbers, OverflowFailsAndMakesNoObject) {
    onFreshThread([] {
        // Starting one below the limit allows exactly one more object, which takes the largest
        // value. The next must fail and leave the counter there instead of wrapping to a negative
        // number.
        modClassIDGenerator::setForTesting(std::numeric_limits<int32_t>::max() - 1);
        EXPECT_EQ(idOf(Hospital()), std::numeric_limits<int32_t>::max());
        std::shared_ptr<Hospital> h;
        try {
            h = std::make_shared<Hospital>();
            FAIL() << "no overflow";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), errc::Overflow);
        }
        EXPECT_EQ(h, nullptr);
        EXPECT_EQ(modClassIDGenerator::currentForTesting(), std::numeric_limits<int32_t>::max());
    });
}

}  // namespace
}  // namespace halvoran
