/*
 * Checks the behaviour shared by the keyed collections, mostly through FinalDiagnosis, whose Add
 * needs only a number and a text. Two kinds of key are kept apart throughout: the Key an item
 * carries, and the optional collection key under which Item and Remove find it. A number given to
 * Item or Remove is a position counted from 1, while text is a collection key. One longer test
 * then repeats the main points on the doctor and payment collections, whose items hold their Key
 * as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include <halvoran/clinical/anesthesiologist.hpp>
#include <halvoran/clinical/final_diagnosis.hpp>
#include <halvoran/clinical/physician.hpp>
#include <halvoran/clinical/surgeon.hpp>
#include <halvoran/payments/item_payment.hpp>
#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

namespace halvoran {
namespace {

// Expects a collection's own failure: its number, and a description that names the collection
// and the index or key.
#define EXPECT_COLLECTION_ERROR(statement, expectedNumber, ...)           \
    do {                                                                  \
        try {                                                             \
            statement;                                                    \
            ADD_FAILURE() << "no error from " #statement;                 \
        } catch (const Error& e_) {                                       \
            EXPECT_EQ(e_.number(), expectedNumber) << e_.description();   \
            for (const std::string part : {__VA_ARGS__})                  \
                EXPECT_NE(e_.description().find(part), std::string::npos) \
                    << "\"" << part << "\" not in: " << e_.description(); \
        }                                                                 \
    } while (0)

// Payment and DocAnesthesiologist are made only by their collections; the other items and the
// collections themselves by anyone.
static_assert(!std::is_default_constructible_v<Payment>);
// The passkey is checked as well as the item, because a caller able to create one could pass it to
// a constructor meant for the collection alone.
static_assert(!std::is_default_constructible_v<Payment::Passkey>);
static_assert(!std::is_default_constructible_v<DocAnesthesiologist>);
static_assert(!std::is_default_constructible_v<DocAnesthesiologist::Passkey>);
// These can be created on their own, without a collection, as the item tests for doctors do.
static_assert(std::is_default_constructible_v<Diag> && std::is_default_constructible_v<Doc> &&
              std::is_default_constructible_v<DocSurgeon>);
static_assert(std::is_default_constructible_v<ItemPayment> &&
              std::is_default_constructible_v<Anesthesiologist>);

// A collection loaded as a search loads it: Key 1..n, no collection keys.
FinalDiagnosis loaded(int n) {
    // Each Key equals the item's position until something is removed, so tests can tell from the
    // Key which item a position led to.
    FinalDiagnosis c;
    for (int16_t k = 1; k <= n; ++k) c.Add(k, "diagnosis " + std::to_string(k));
    return c;
}

// Reads the Key each item carries, not its position, so the result shows which items are left
// after a removal and in what order.
std::vector<int16_t> keysOf(const FinalDiagnosis& c) {
    std::vector<int16_t> keys;
    for (const auto& d : c) keys.push_back(d->Key());
    return keys;
}

// Add hands back the stored object itself, not a copy, so changes made through the returned
// pointer show in the collection. Key may be negative, and ICDCode stays empty because this Add is
// given no value for it.
TEST(KeyedCollection, AddAppendsTheItemItReturnsAndSetsItsValues) {
    FinalDiagnosis c;
    const auto first = c.Add(7, "Appendicitis");
    const auto second = c.Add(-3, "Hypertension", "H");
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Item(int32_t(1)), first);
    EXPECT_EQ(c.Item(int32_t(2)), second);
    EXPECT_EQ(c.Item("h"), second);
    EXPECT_EQ(first->Key(), 7);
    EXPECT_EQ(first->DiagText(), "Appendicitis");
    EXPECT_EQ(first->ICDCode(), "");
    EXPECT_EQ(second->Key(), -3);
}

// Fractions are rounded to a whole position before the lookup: 2.4 goes down to 2, 1.5 up to 2,
// and raw currency 30000 is 3.0000, so position 3.
TEST(KeyedCollection, EveryNumericTypeIsAPosition) {
    const auto c = loaded(3);
    EXPECT_EQ(c.Item(int16_t(2))->Key(), 2);
    EXPECT_EQ(c.Item(int32_t(2))->Key(), 2);
    EXPECT_EQ(c.Item(2.0)->Key(), 2);
    EXPECT_EQ(c.Item(2.4)->Key(), 2);
    EXPECT_EQ(c.Item(2.5)->Key(), 2);  // halves go to the even position
    EXPECT_EQ(c.Item(1.5)->Key(), 2);
    EXPECT_EQ(c.Item(Currency::fromRaw(30000))->Key(), 3);
}

// An item with Key 2 exists, yet "2" fails until some item is added under that collection key.
// After that, "2" finds the fourth item while the number 2 still finds the second.
TEST(KeyedCollection, TextIsAlwaysACollectionKeyEvenWhenItSpellsANumber) {
    auto c = loaded(3);
    EXPECT_EQ(c.Item(int32_t(2))->Key(), 2);
    EXPECT_COLLECTION_ERROR(c.Item("2"), errc::InvalidArgument, "FinalDiagnosis", "\"2\"");
    EXPECT_COLLECTION_ERROR(c.Remove("2"), errc::InvalidArgument, "FinalDiagnosis", "\"2\"");
    EXPECT_COLLECTION_ERROR(c.Item(""), errc::InvalidArgument, "FinalDiagnosis");
    EXPECT_EQ(c.Count(), 3);

    const auto keyed = c.Add(9, "keyed", "2");
    EXPECT_EQ(c.Item("2"), keyed);
    EXPECT_EQ(c.Item(int32_t(2))->Key(), 2);
}

TEST(KeyedCollection, PositionsOutsideOneToCountFail) {
    auto c = loaded(3);
    // The range is checked after rounding: 0.4 becomes 0 and 3.5 becomes 4, both just outside 1 to
    // 3. The value 1e300 fits no integer type, yet it must give the same error and not an
    // overflow.
    for (const Variant& index : {Variant(int32_t(0)), Variant(int32_t(4)), Variant(int16_t(-1)),
                                 Variant(0.4), Variant(3.5), Variant(1e300)}) {
        EXPECT_COLLECTION_ERROR(c.Item(index), errc::SubscriptOutOfRange, "FinalDiagnosis.Item",
                                "3 items");
        EXPECT_COLLECTION_ERROR(c.Remove(index), errc::SubscriptOutOfRange,
                                "FinalDiagnosis.Remove");
    }
    EXPECT_COLLECTION_ERROR(c.Item(int32_t(4)), errc::SubscriptOutOfRange, "position 4");
    EXPECT_EQ(c.Count(), 3);
    FinalDiagnosis empty;
    EXPECT_COLLECTION_ERROR(empty.Item(int32_t(1)), errc::SubscriptOutOfRange, "0 items");
}

TEST(KeyedCollection, IndexesThatAreNeitherNumberNorTextFail) {
    const auto c = loaded(1);
    // A boolean and a date could both be turned into numbers, but they are refused by type, so the
    // error is InvalidArgument and not SubscriptOutOfRange.
    for (const Variant& index : {Variant(), Variant::null(), Variant(true), Variant(Date(1.0))})
        EXPECT_COLLECTION_ERROR(c.Item(index), errc::InvalidArgument, "FinalDiagnosis.Item");
}

TEST(KeyedCollection, CollectionKeysAreUniqueWithoutRegardToCase) {
    FinalDiagnosis c;
    c.Add(1, "first", "A");
    // The description quotes the key as the caller wrote it, "a", not as it is stored, "A". The
    // refused Add leaves the collection as it was.
    EXPECT_COLLECTION_ERROR(c.Add(2, "second", "a"), errc::DuplicateKey, "FinalDiagnosis", "\"a\"");
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Item("a")->DiagText(), "first");

    // Ignoring case has to work beyond ASCII, so Ñ and ñ count as the same letter.
    c.Add(3, "accented", "PEÑA");
    EXPECT_COLLECTION_ERROR(c.Add(4, "again", "peña"), errc::DuplicateKey, "\"peña\"");
    EXPECT_EQ(c.Item("Peña")->DiagText(), "accented");
    c.Add(5, "other letter", "PENA");  // a different letter, not a different case
    EXPECT_EQ(c.Count(), 3);
}

// An empty collection key means no key at all, so it takes no part in the duplicate check. The
// items' own Key may repeat too, as both are 1 here.
TEST(KeyedCollection, ItemsWithoutAKeyNeverClash) {
    FinalDiagnosis c;
    c.Add(1, "one");
    c.Add(1, "one again", "");
    EXPECT_EQ(c.Count(), 2);
}

TEST(KeyedCollection, RemoveMovesTheLaterElementsUp) {
    auto c = loaded(3);
    c.Remove(int32_t(1));
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Item(int32_t(2))->Key(), 3);
    EXPECT_EQ(keysOf(c), (std::vector<int16_t>{2, 3}));
}

// A removed item must release its collection key, or adding "K1" again would fail as a duplicate.
TEST(KeyedCollection, RemoveByKeyFreesTheKey) {
    FinalDiagnosis c;
    c.Add(1, "one", "K1");
    c.Add(2, "two", "K2");
    c.Remove("k1");
    EXPECT_EQ(c.Count(), 1);
    EXPECT_COLLECTION_ERROR(c.Item("K1"), errc::InvalidArgument, "\"K1\"");
    EXPECT_EQ(c.Item("K2")->Key(), 2);
    c.Add(3, "one again", "K1");
    EXPECT_EQ(c.Item("K1")->Key(), 3);
    // The order is now 2, 3, so position 1 is the item stored under "K2", and the next Add can use
    // that key again.
    c.Remove(int32_t(1));  // by position, the key goes with it
    c.Add(4, "two again", "k2");
    EXPECT_EQ(keysOf(c), (std::vector<int16_t>{3, 4}));
}

TEST(KeyedCollection, EnumerationWalksInPositionOrder) {
    auto c = loaded(4);
    c.Remove(int32_t(2));
    EXPECT_EQ(keysOf(c), (std::vector<int16_t>{1, 3, 4}));
    // The iterators work with a standard range constructor, and the copied pointers refer to the
    // same items that Item returns.
    std::vector<std::shared_ptr<Diag>> copied(c.begin(), c.end());
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_EQ(copied[1], c.Item(int32_t(2)));
    FinalDiagnosis empty;
    EXPECT_EQ(empty.begin(), empty.end());
}

// An iterator has to stay usable while the collection shrinks beneath it. Each pass removes two
// items, taking the count from 5 to 3 to 1, and the walk must then stop: a third pass would have
// only one item for its two removals.
TEST(KeyedCollection, AWalkThatEmptiesTheCollectionEnds) {
    auto c = loaded(5);
    int visited = 0;
    for (auto it = c.begin(); it != c.end(); ++it) {
        ++visited;
        c.Remove(int32_t(1));
        c.Remove(int32_t(1));
    }
    EXPECT_EQ(c.Count(), 1);
    EXPECT_LE(visited, 2);
}

TEST(KeyedCollection, TextKeyItemsHoldTheKeyInDecimal) {
    Physician physicians;
    Surgeon surgeons;
    Anesthesiologist anesthesiologists;
    ItemPayment payments;
    const Date day = Date::fromCivil(2011, 3, 2);
    // Physician takes the name before the code, while Surgeon and Anesthesiologist take the code
    // first. Both are text, so a swapped pair would still compile; the checks on DocName and
    // DocCode below catch it.
    const auto p =
        physicians.Add(-3, "Dr. A", "D1", "Consult", day, Currency::fromRaw(15000),
                       Currency::fromRaw(5000), Currency::fromRaw(10000), "TIN", "HA", "p");
    const auto s = surgeons.Add(32767, "D2", "Dr. B", "Surgery", day, 1.5, 0.5, 1.0, "T2", "H2");
    const auto a =
        anesthesiologists.Add(3, "D3", "Dr. C", "Anesthesia", day, 2.5, 1.0, 1.5, "T3", "H3", "x");
    // The number "0042" is text and must keep its leading zeros. The last argument, "OR", is the
    // collection key and has no link to the item's Key "12".
    const auto pay = payments.Add(12, Currency::fromRaw(25005000), day, "0042", "OR");
    EXPECT_EQ(p->Key(), "-3");
    EXPECT_EQ(s->Key(), "32767");
    EXPECT_EQ(a->Key(), "3");
    EXPECT_EQ(pay->Key(), "12");

    EXPECT_EQ(p->DocName(), "Dr. A");
    EXPECT_EQ(p->DocCode(), "D1");
    EXPECT_EQ(p->DatePeformed(), day);
    EXPECT_EQ(p->ActualPF(), Currency::fromRaw(15000));
    EXPECT_EQ(p->HalvoranPF(), Currency::fromRaw(5000));
    EXPECT_EQ(p->PatientPF(), Currency::fromRaw(10000));
    EXPECT_EQ(p->TinNumber(), "TIN");
    EXPECT_EQ(p->HalvoNumber(), "HA");
    EXPECT_EQ(s->DocCode(), "D2");
    EXPECT_EQ(s->DocName(), "Dr. B");
    EXPECT_EQ(s->DatePerformed(), day);
    EXPECT_EQ(s->DatePeformed(), day);
    EXPECT_EQ(s->ActualPF(), 1.5);
    EXPECT_EQ(s->HalvoranPF(), 0.5);
    EXPECT_EQ(s->PatientPF(), 1.0);
    EXPECT_EQ(a->DocCode(), "D3");
    EXPECT_EQ(a->DocName(), "Dr. C");
    EXPECT_EQ(a->ServicePerformed(), "Anesthesia");
    EXPECT_EQ(a->HalvoNumber(), "H3");
    EXPECT_EQ(pay->Amount(), Currency::fromRaw(25005000));
    EXPECT_EQ(pay->DateofPayment(), day);
    EXPECT_EQ(pay->ORNumber(), "0042");

    EXPECT_EQ(physicians.Item("P"), p);
    EXPECT_EQ(anesthesiologists.Item("X"), a);
    EXPECT_EQ(payments.Item("or"), pay);
    // "Or" differs from the stored "OR" only in case, so this collection refuses it just as
    // FinalDiagnosis does.
    EXPECT_COLLECTION_ERROR(payments.Add(13, Currency(), day, "0043", "Or"), errc::DuplicateKey,
                            "ItemPayment");
    EXPECT_COLLECTION_ERROR(surgeons.Item(int32_t(2)), errc::SubscriptOutOfRange, "Surgeon");
    EXPECT_COLLECTION_ERROR(anesthesiologists.Remove("y"), errc::InvalidArgument,
                            "Anesthesiologist");
}

TEST(KeyedCollection, TheItemKeyAndTheCollectionKeyAreIndependent) {
    FinalDiagnosis c;
    const auto d = c.Add(1, "one", "first");
    // Changing an item's Key does not re-index the collection: the item is still found under
    // "first", and "99" does not become a way to reach it.
    d->setKey(99);
    EXPECT_EQ(c.Item("first")->Key(), 99);
    EXPECT_COLLECTION_ERROR(c.Item("99"), errc::InvalidArgument, "\"99\"");
}

}  // namespace
}  // namespace halvoran
