/*
 * Tests how a Diagnosis loads its admission text and its collection of final diagnoses. Search
 * makes two calls for one admission, the first for the admission diagnosis and the second for the
 * final ones, and fills the collection row by row. Several tests stop it at a chosen point to show
 * what has been replaced by then and what is still old. Failures inside Search reach the caller
 * with one fixed number, source and description, whatever caused them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <halvoran/clinical/diagnosis.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::ScriptedConnection;
using testing::table;
using testing::UnknownText;

// The two calls differ only in the last argument: '1' asks for the admission diagnosis and '2' for
// the final diagnoses.
const std::string AdmitCall = "Halvoran..Halvo_DiagInfo 'A7','1'";
const std::string FinalCall = "Halvoran..Halvo_DiagInfo 'A7','2'";
const char* const SearchSource = "Diagnosis:Search Method";

class DiagnosisSearch : public testing::ScriptedTest {
protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        // Diagnosis has no connection of its own and reads through the shared one, so it must be
        // open before the first Search.
        modHalvoran::sharedConnection()->Open(ScriptedConnection);
    }
    // Answers the call for A7 unless another call text is given, so a search for a different
    // admission gets none of these rows.
    void scriptAdmit(std::vector<std::vector<Variant>> rows, const std::string& call = AdmitCall) {
        script().answer(call, table({"AdmitDiag"}, std::move(rows)));
    }
    void scriptFinal(std::vector<std::vector<Variant>> rows, const std::string& call = FinalCall) {
        script().answer(call, table({"Diagnosis", "ICDCode"}, std::move(rows)));
    }
    // The cause is not passed on: number and description are replaced as well as the source, so a
    // caller cannot tell a null column from a closed connection.
    void expectRenumbered(const std::string& admission) {
        try {
            diagnosis.Search(admission);
            ADD_FAILURE() << "Search did not fail";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), errc::Unknown);
            EXPECT_EQ(e.source(), SearchSource);
            EXPECT_EQ(e.description(), UnknownText);
        }
    }
    // Joins text and code as "text|code" so that content and order are checked in one comparison;
    // an empty code leaves the bar at the end.
    static std::vector<std::string> texts(FinalDiagnosis& c) {
        std::vector<std::string> out;
        for (const auto& d : c) out.push_back(d->DiagText() + "|" + d->ICDCode());
        return out;
    }
    Diagnosis diagnosis;
};

TEST_F(DiagnosisSearch, LoadsTheAdmissionDiagnosisAndTheFinalDiagnosesInRowOrder) {
    // Only the first row of this answer is used; a second one is ignored without an error.
    scriptAdmit({{"Abdominal pain"}, {"ignored second row"}});
    scriptFinal({{"Appendicitis", "K35.3"}, {"Hypertension", "I10"}, {"Diabetes", "E11.9"}});
    EXPECT_TRUE(diagnosis.Search("A7"));

    EXPECT_EQ(script().calls(), (std::vector<std::string>{AdmitCall, FinalCall}));
    EXPECT_EQ(diagnosis.AdmissionDiagnosis(), "Abdominal pain");
    auto finals = diagnosis.FinalDiagnosis();
    ASSERT_EQ(finals->Count(), 3);
    // Keys are the row numbers, counted from 1, and match the positions in the collection.
    for (int16_t n = 1; n <= 3; ++n) EXPECT_EQ(finals->Item(n)->Key(), n);
    EXPECT_EQ(texts(*finals), (std::vector<std::string>{"Appendicitis|K35.3", "Hypertension|I10",
                                                        "Diabetes|E11.9"}));
    EXPECT_THROW(finals->Item("1"), Error);  // no collection keys after a load
}

TEST_F(DiagnosisSearch, AnAdmissionNumberWithAnApostropheIsDoubledInBothCalls) {
    diagnosis.Search("A'7");
    EXPECT_EQ(script().calls(), (std::vector<std::string>{"Halvoran..Halvo_DiagInfo 'A''7','1'",
                                                          "Halvoran..Halvo_DiagInfo 'A''7','2'"}));
}

TEST_F(DiagnosisSearch, FinalDiagnosesWithoutAnAdmissionDiagnosisKeepThePreviousText) {
    diagnosis.setAdmissionDiagnosis("previous admission");
    scriptAdmit({});
    scriptFinal({{"Dengue", "A91"}});
    // Final diagnoses alone are enough for a true result. The admission text is only overwritten
    // when a row arrives, so here it still belongs to the earlier admission.
    EXPECT_TRUE(diagnosis.Search("A7"));
    EXPECT_EQ(diagnosis.AdmissionDiagnosis(), "previous admission");
    EXPECT_EQ(diagnosis.FinalDiagnosis()->Count(), 1);
}

TEST_F(DiagnosisSearch, NothingFoundReturnsNoAndEmptiesTheFinalDiagnoses) {
    diagnosis.setAdmissionDiagnosis("kept");
    diagnosis.FinalDiagnosis()->Add(1, "of another admission");
    diagnosis.FinalDiagnosis()->Add(2, "also", "K");
    // Neither call has a scripted answer for A12. The old items go even though nothing replaces
    // them, while the admission text stays.
    EXPECT_FALSE(diagnosis.Search("A12"));
    EXPECT_EQ(diagnosis.AdmissionDiagnosis(), "kept");
    EXPECT_EQ(diagnosis.FinalDiagnosis()->Count(), 0);
}

TEST_F(DiagnosisSearch, KeysTheCallerAddedAreGoneAfterASearch) {
    auto finals = diagnosis.FinalDiagnosis();
    finals->Add(5, "caller's", "A");
    finals->Add(6, "caller's too", "B");
    scriptFinal({{"Appendicitis", "K35.3"}, {"Hypertension", "I10"}});
    diagnosis.Search("A7");
    EXPECT_EQ(finals->Count(), 2);
    EXPECT_THROW(finals->Item("A"), Error);
    // Keys are matched without regard to case: the item added as "a" is found as "A". A leftover
    // "A" would therefore have stood in the way of this Add. The 3 is the item's own Key, separate
    // from the lookup text.
    finals->Add(3, "the key is free again", "a");
    EXPECT_EQ(finals->Item("A")->Key(), 3);
}

TEST_F(DiagnosisSearch, FillsTheCollectionTheCallerPutInPlace) {
    auto mine = std::make_shared<FinalDiagnosis>();
    mine->Add(1, "old");
    diagnosis.setFinalDiagnosis(mine);
    scriptFinal({{"Appendicitis", "K35.3"}});
    diagnosis.Search("A7");
    // Search empties and refills the object that is in place instead of swapping it, so the
    // caller's own handle sees the new rows.
    EXPECT_EQ(diagnosis.FinalDiagnosis(), mine);
    EXPECT_EQ(texts(*mine), (std::vector<std::string>{"Appendicitis|K35.3"}));

    // Null is not kept: the getter creates an empty collection and returns that same one from then
    // on.
    diagnosis.setFinalDiagnosis(nullptr);
    const auto fresh = diagnosis.FinalDiagnosis();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, mine);
    EXPECT_EQ(fresh->Count(), 0);
    EXPECT_EQ(diagnosis.FinalDiagnosis(), fresh);
    diagnosis.setFinalDiagnosis(nullptr);
    // Search copes with a missing collection too, without the getter being called first.
    diagnosis.Search("A7");
    EXPECT_EQ(diagnosis.FinalDiagnosis()->Count(), 1);
}

TEST_F(DiagnosisSearch, ANullDiagnosisInRowTwoKeepsRowOneOnly) {
    scriptAdmit({{"Abdominal pain"}});
    // The null text stops the load before an item for row two exists, and row three is not
    // reached.
    scriptFinal({{"Appendicitis", "K35.3"}, {Variant::null(), "I10"}, {"Diabetes", "E11.9"}});
    expectRenumbered("A7");
    EXPECT_EQ(diagnosis.AdmissionDiagnosis(), "Abdominal pain");
    EXPECT_EQ(texts(*diagnosis.FinalDiagnosis()), (std::vector<std::string>{"Appendicitis|K35.3"}));
}

TEST_F(DiagnosisSearch, ANullICDCodeKeepsThatRowsItemWithAnEmptyCode) {
    // The item is added before its code is read, so a null code leaves row two in place with its
    // text only.
    scriptFinal(
        {{"Appendicitis", "K35.3"}, {"Hypertension", Variant::null()}, {"Diabetes", "E11.9"}});
    expectRenumbered("A7");
    EXPECT_EQ(texts(*diagnosis.FinalDiagnosis()),
              (std::vector<std::string>{"Appendicitis|K35.3", "Hypertension|"}));
}

TEST_F(DiagnosisSearch, AFailingFirstReadLeavesTheOldFinalDiagnoses) {
    diagnosis.FinalDiagnosis()->Add(1, "old");
    script().fail(AdmitCall, Error(errc::EngineError, "SQLite", "no such table"));
    expectRenumbered("A7");
    // The collection is emptied only after the first read has succeeded, so this early failure
    // leaves the old items in place and the second call is not made.
    EXPECT_EQ(diagnosis.FinalDiagnosis()->Count(), 1);
    EXPECT_EQ(script().calls().size(), 1u);
}

TEST_F(DiagnosisSearch, AFailingSecondReadLeavesTheCollectionEmpty) {
    diagnosis.FinalDiagnosis()->Add(1, "old");
    scriptAdmit({{"Abdominal pain"}});
    script().fail(FinalCall, Error(errc::EngineError, "SQLite", "no such table"));
    expectRenumbered("A7");
    EXPECT_EQ(diagnosis.AdmissionDiagnosis(), "Abdominal pain");
    // By the time the second read fails, the admission text is already new and the old items are
    // gone, so nothing of the previous admission is left beside it.
    EXPECT_EQ(diagnosis.FinalDiagnosis()->Count(), 0);
}

TEST_F(DiagnosisSearch, AMissingColumnFailsRenumbered) {
    // The answer has a row, but its column is named Admit where Search expects AdmitDiag.
    script().answer(AdmitCall, table({"Admit"}, {{"x"}}));
    expectRenumbered("A7");
}

TEST_F(DiagnosisSearch, AClosedConnectionFailsRenumbered) {
    modHalvoran::sharedConnection()->Close();
    expectRenumbered("A7");
}

TEST_F(DiagnosisSearch, Row32768OverflowsTheRowCounterAfter32767Items) {
    // The row counter is a 16-bit integer that ends at 32767. One row more makes it overflow, and
    // the marked last text shows that the counter fails before that row is added.
    std::vector<std::vector<Variant>> rows(32768, std::vector<Variant>{"Diagnosis", "X00"});
    rows.back()[0] = "never added";
    scriptFinal(std::move(rows));
    expectRenumbered("A7");
    const auto finals = diagnosis.FinalDiagnosis();
    // The rows loaded before the overflow stay in the collection, so a failed search can leave a
    // long but incomplete list.
    EXPECT_EQ(finals->Count(), 32767);
    EXPECT_EQ(finals->Item(int32_t(32767))->Key(), 32767);
}

TEST(DiagnosisFields, StartEmptyAndStoreWhatTheyAreGiven) {
    Diagnosis diagnosis;
    EXPECT_EQ(diagnosis.AdmissionDiagnosis(), "");
    diagnosis.setAdmissionDiagnosis("Crohn's disease");
    EXPECT_EQ(diagnosis.AdmissionDiagnosis(), "Crohn's disease");
    // Two calls return the same object, so items added through one handle are seen through the
    // other.
    EXPECT_EQ(diagnosis.FinalDiagnosis(), diagnosis.FinalDiagnosis());

    Diag diag;
    EXPECT_EQ(diag.Key(), 0);
    EXPECT_EQ(diag.DiagText(), "");
    diag.setICDCode("K50.0");
    diag.setDiagText("Crohn's disease");
    // Key is stored without a range check, so negative values are kept as they are.
    diag.setKey(-1);
    EXPECT_EQ(diag.ICDCode(), "K50.0");
    EXPECT_EQ(diag.DiagText(), "Crohn's disease");
    EXPECT_EQ(diag.Key(), -1);
}

}  // namespace
}  // namespace halvoran
