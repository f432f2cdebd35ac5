/*
 * Exercises the record's patient lists: which procedure a call picks, how its arguments are
 * ordered, and what becomes of the list handed back. The text passed in decides between a search
 * by name and one by number. Lists are shared by the records of a thread and reopened by later
 * calls, so a result the caller still holds changes under it, and it is closed when a record of
 * that thread is destroyed. The fixture keeps its record behind a pointer so that a test can
 * destroy it midway.
 */
#include <gtest/gtest.h>

#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::ScriptedConnection;
using testing::table;

class PatientListsTest : public testing::ScriptedTest {
protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        record = std::make_unique<clsHalvoran>();
        ASSERT_TRUE(record->InitConnection(ScriptedConnection));
        script().clearCalls();
    }
    // An empty text stands for no call, which then fails the comparison instead of reading from an
    // empty list.
    std::string lastCall() { return script().calls().empty() ? "" : script().calls().back(); }
    std::unique_ptr<clsHalvoran> record;
};

TEST_F(PatientListsTest, CallTextsPickNameOrNumberSearchAndKeepArgumentOrder) {
    struct Case {
        std::function<void(clsHalvoran&)> call;
        const char* expected;
    };
    // Texts whose first character after leading blanks is a digit go to the ByID procedure, so "
    // 12A" does and "A12" or blanks alone do not. The blanks decide nothing but are still sent. A
    // null or omitted text is sent as ''. ListSubReceivablePatients has one procedure for both
    // kinds. The posted list by number puts the type behind the number, so ("7", "T", 3, 2) is
    // sent as '7','3','T','2'.
    const Case cases[] = {
        {[](clsHalvoran& r) { r.ListInPatients(); }, "Halvoran..Halvo_PatientIPList ''"},
        {[](clsHalvoran& r) { r.ListInPatients("  12A"); },
         "Halvoran..Halvo_PatientIPListByID '  12A'"},
        {[](clsHalvoran& r) { r.ListInPatients("A12"); }, "Halvoran..Halvo_PatientIPList 'A12'"},
        {[](clsHalvoran& r) { r.ListInPatients("   "); }, "Halvoran..Halvo_PatientIPList '   '"},
        {[](clsHalvoran& r) { r.ListInPatients("O'Neil"); },
         "Halvoran..Halvo_PatientIPList 'O''Neil'"},
        {[](clsHalvoran& r) { r.ListOutPatients(); }, "Halvoran..Halvo_PatientOPList '','1','1'"},
        {[](clsHalvoran& r) { r.ListOutPatients(Variant(int32_t(42)), -3, 2); },
         "Halvoran..Halvo_PatientOPListByID '42','-3','2'"},
        {[](clsHalvoran& r) { r.ListOutPatients(Variant::null()); },
         "Halvoran..Halvo_PatientOPList '','1','1'"},
        {[](clsHalvoran& r) { r.ListPostedPatients(""); },
         "Halvoran..Halvo_PatientPostedIPList '','1','1','1'"},
        {[](clsHalvoran& r) { r.ListPostedPatients("7", "T", 3, 2); },
         "Halvoran..Halvo_PatientPostedListIPByID '7','3','T','2'"},
        {[](clsHalvoran& r) { r.ListComputedPatients(); },
         "Halvoran..Halvo_PatientComputedInOutList '','1','1'"},
        {[](clsHalvoran& r) { r.ListComputedPatients(" 9", 2, 0); },
         "Halvoran..Halvo_PatientComputedListInOutByID ' 9','2','0'"},
        {[](clsHalvoran& r) { r.ListReceivablePatients(); },
         "Halvoran..Halvo_PatientReceivableList '','1'"},
        {[](clsHalvoran& r) { r.ListReceivablePatients("100", 2); },
         "Halvoran..Halvo_PatientReceivableListByID '100','2'"},
        {[](clsHalvoran& r) { r.ListSubReceivablePatients("12 "); },
         "Halvoran..Halvo_PatientSubList '12 '"},
        {[](clsHalvoran& r) { r.ListSubReceivablePatients("ABC"); },
         "Halvoran..Halvo_PatientSubList 'ABC'"},
    };
    for (const auto& c : cases) {
        c.call(*record);
        EXPECT_EQ(lastCall(), c.expected);
    }
}

TEST_F(PatientListsTest, TheSameObjectIsReopenedByEveryCall) {
    // Answers are keyed by the full call text here, because both calls go to the same procedure
    // and must return different rows.
    script().answer("Halvoran..Halvo_PatientIPList ''", table({"AdmNumber"}, {{"A7"}, {"A9"}}));
    script().answer("Halvoran..Halvo_PatientIPList 'B'", table({"AdmNumber"}, {{"A12"}}));
    const auto first = record->ListInPatients();
    EXPECT_EQ(first->RecordCount(), 2);
    const auto second = record->ListInPatients("B");
    // Both handles are the same object, so the two rows read through the first one are gone and it
    // now shows the single row of the second call. A caller who needs both results has to copy the
    // first before listing again.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->isOpen());
    EXPECT_EQ(first->RecordCount(), 1);
    EXPECT_EQ(first->field("AdmNumber").toText(), "A12");
    // Another record of the thread hands out the same list.
    clsHalvoran other;
    EXPECT_EQ(other.ListInPatients("B"), first);
}

TEST_F(PatientListsTest, FailuresKeepTheClientErrorUnderEachSource) {
    const Error failure(-2147467259, "SQLite", "no such procedure");
    struct Case {
        const char* procedure;
        std::function<void(clsHalvoran&)> call;
        const char* source;
    };
    // Sources are compared in full. The one for out-patients has an underscore where the others
    // have a dot, so code that matches on the source must use exactly this spelling.
    const Case cases[] = {
        {"Halvo_PatientIPList", [](clsHalvoran& r) { r.ListInPatients(); },
         "Halvoran..Halvoran.ListInPatients"},
        {"Halvo_PatientOPList", [](clsHalvoran& r) { r.ListOutPatients(); },
         "Halvoran..Halvoran_ListOutPatients"},
        {"Halvo_PatientPostedIPList", [](clsHalvoran& r) { r.ListPostedPatients(""); },
         "Halvoran..Halvoran.ListPostedPatients"},
        {"Halvo_PatientComputedInOutList", [](clsHalvoran& r) { r.ListComputedPatients(); },
         "Halvoran..Halvoran.ListComputedPatients"},
        {"Halvo_PatientReceivableList", [](clsHalvoran& r) { r.ListReceivablePatients(); },
         "Halvoran..Halvoran.ListReceivablePatients"},
        {"Halvo_PatientSubList", [](clsHalvoran& r) { r.ListSubReceivablePatients("1"); },
         "Halvoran..Halvoran.ListSubReceivablePatients"},
    };
    for (const auto& c : cases) {
        script().fail(c.procedure, failure);
        try {
            c.call(*record);
            // Records the failure without leaving the test, so the remaining methods are still
            // tried.
            ADD_FAILURE() << c.procedure;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), failure.number());
            EXPECT_EQ(e.description(), failure.description());
            EXPECT_EQ(e.source(), c.source);
        }
    }
    // After a failure the shared list is closed, so rows of an earlier call cannot be taken for
    // the result of the failed one.
    EXPECT_FALSE(modHalvoran::sharedList(modHalvoran::ListSlot::InPatients)->isOpen());
}

TEST_F(PatientListsTest, BeforeTheConnectionIsOpenEveryListFails) {
    record.reset();  // closes the thread's connection
    // Has to be created after the reset above, and it does not open a connection by itself;
    // without InitConnection its lists fail.
    clsHalvoran fresh;
    EXPECT_HALVORAN_ERROR(fresh.ListInPatients(), errc::ObjectClosed,
                          "Halvoran..Halvoran.ListInPatients");
    EXPECT_HALVORAN_ERROR(fresh.ListSubReceivablePatients("1"), errc::ObjectClosed,
                          "Halvoran..Halvoran.ListSubReceivablePatients");
}

TEST_F(PatientListsTest, DestroyingARecordClosesAListTheCallerStillHolds) {
    const auto held = record->ListInPatients();
    auto other = std::make_unique<clsHalvoran>();
    // The destroyed record never listed anything, yet the list held from the other record is
    // closed with it. Rows must be read before a record on the same thread goes away.
    other.reset();
    EXPECT_FALSE(held->isOpen());
}

}  // namespace
}  // namespace halvoran
