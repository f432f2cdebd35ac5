/*
 * Checks how Charges, Actual and Claim number themselves, hold amounts and load them from
 * Halvo_ChargesInfo through the scripted provider. A test queues a table or a failure, calls
 * Search and compares amounts, totals and the recorded call text. Lists of accessor pairs let
 * loops cover a whole record. The failure tests also pin which fields Search has already changed
 * when it stops, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include <halvoran/charges/charges.hpp>

#include "frame/class_id_generator.hpp"
#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::ScriptedConnection;
using testing::table;

Currency money(const char* text) {
    return Currency::parse(text);
}

// Rows are matched to these columns by position, so actualRow() and the indexes used in the tests
// depend on this order: 0 is ActualDrug, 5 is HalOR, 12 is RUV and 13 is RVS.
const std::vector<std::string> ActualColumns = {
    "ActualDrug", "ActualOR",     "ActualOthers", "ActualRoomBoard", "HalDrug",   "HalOR",
    "HalOthers",  "HalRoomBoard", "PatDrug",      "PatOR",           "PatOthers", "PatRoomBoard",
    "RUV",        "RVS"};

// The Outside column in each group shifts the later indexes: PatOR is 11 here and 9 in
// ActualColumns.
const std::vector<std::string> ClaimColumns = {
    "ActualDrug", "ActualOR", "ActualOthers", "ActualOutside", "ActualRoomBoard",
    "HalDrug",    "HalOR",    "HalOthers",    "HalOutside",    "HalRoomBoard",
    "PatDrug",    "PatOR",    "PatOthers",    "PatOutside",    "PatRoomBoard"};

// The amount properties of each record by name, to check every accessor reaches its own slot.
template <class R>
struct Property {
    const char* name;
    Currency (R::*get)() const;
    void (R::*set)(Currency);
};

// The names serve as labels and as keys for valueOf(). An amount missing from this list would be
// skipped by the loops without any failure.
const std::vector<Property<Actual>> ActualProperties = {
    {"ActualRoomAndBoard", &Actual::ActualRoomAndBoard, &Actual::setActualRoomAndBoard},
    {"ActualDrugs", &Actual::ActualDrugs, &Actual::setActualDrugs},
    {"ActualOthers", &Actual::ActualOthers, &Actual::setActualOthers},
    {"ActualOR", &Actual::ActualOR, &Actual::setActualOR},
    {"HalvoranRoomAndBoard", &Actual::HalvoranRoomAndBoard, &Actual::setHalvoranRoomAndBoard},
    {"HalvoranDrugs", &Actual::HalvoranDrugs, &Actual::setHalvoranDrugs},
    {"HalvoranOthers", &Actual::HalvoranOthers, &Actual::setHalvoranOthers},
    {"HalvoranOR", &Actual::HalvoranOR, &Actual::setHalvoranOR},
    {"PatientRoomAndBoard", &Actual::PatientRoomAndBoard, &Actual::setPatientRoomAndBoard},
    {"PatientDrugs", &Actual::PatientDrugs, &Actual::setPatientDrugs},
    {"PatientOthers", &Actual::PatientOthers, &Actual::setPatientOthers},
    {"PatientOR", &Actual::PatientOR, &Actual::setPatientOR},
};

const std::vector<Property<Claim>> ClaimProperties = {
    {"ActualRoomAndBoard", &Claim::ActualRoomAndBoard, &Claim::setActualRoomAndBoard},
    {"ActualDrugs", &Claim::ActualDrugs, &Claim::setActualDrugs},
    {"ActualOthers", &Claim::ActualOthers, &Claim::setActualOthers},
    {"ActualOR", &Claim::ActualOR, &Claim::setActualOR},
    {"ActualOutsideCharges", &Claim::ActualOutsideCharges, &Claim::setActualOutsideCharges},
    {"HalvoranRoomAndBoard", &Claim::HalvoranRoomAndBoard, &Claim::setHalvoranRoomAndBoard},
    {"HalvoranDrugs", &Claim::HalvoranDrugs, &Claim::setHalvoranDrugs},
    {"HalvoranOthers", &Claim::HalvoranOthers, &Claim::setHalvoranOthers},
    {"HalvoranOR", &Claim::HalvoranOR, &Claim::setHalvoranOR},
    {"HalvoranOutsideCharges", &Claim::HalvoranOutsideCharges, &Claim::setHalvoranOutsideCharges},
    {"PatientRoomAndBoard", &Claim::PatientRoomAndBoard, &Claim::setPatientRoomAndBoard},
    {"PatientDrugs", &Claim::PatientDrugs, &Claim::setPatientDrugs},
    {"PatientOthers", &Claim::PatientOthers, &Claim::setPatientOthers},
    {"PatientOR", &Claim::PatientOR, &Claim::setPatientOR},
    {"PatientOutsideCharges", &Claim::PatientOutsideCharges, &Claim::setPatientOutsideCharges},
};

// Every amount set to a value of its own: 1, 2, 3... in the order of the list.
template <class R>
void fillDistinct(R& record, const std::vector<Property<R>>& properties) {
    // Raw values count ten-thousandths, so index 0 gets 10000, which is 1, and index 2 gets 30000,
    // which is 3.
    for (size_t i = 0; i < properties.size(); ++i)
        (record.*properties[i].set)(Currency::fromRaw(static_cast<int64_t>(i + 1) * 10000));
}

template <class R>
Currency valueOf(const R& record, const std::vector<Property<R>>& properties, const char* name) {
    for (const auto& p : properties)
        if (std::string(p.name) == name) return (record.*p.get)();
    // An unknown name fails the test; the zero returned afterwards only lets the function finish.
    ADD_FAILURE() << "no property " << name;
    return {};
}

class ChargeRecordsTest : public testing::ScriptedTest {
protected:
    void SetUp() override {
        // The base class must go first: it registers the provider and closes the shared slots, so
        // a connection opened earlier would be closed again.
        ScriptedTest::SetUp();
        modHalvoran::sharedConnection()->Open(ScriptedConnection);
    }
    // A7's actual computation: room and board 1000, drugs 250.5, others 0, OR 12.25.
    static std::vector<Variant> actualRow() {
        // Same order as ActualColumns. The patient amounts add up to 152.7501, which needs all
        // four decimals.
        return {money("250.5"), money("12.25"),    money("0"),   money("1000"), money("200"),
                money("10"),    money("0"),        money("400"), money("50.5"), money("2.25"),
                money("0"),     money("100.0001"), 1.5,          "47"};
    }
    static std::vector<Variant> claimRow() {
        // Same order as ClaimColumns. The outside charges are 0, 5 and 3.5, so the groups add up
        // to 1262.75, 615 and 157.
        return {money("250.5"), money("12.25"), money("0"),    money("0"),   money("1000"),
                money("200"),   money("10"),    money("0"),    money("5"),   money("400"),
                money("50.5"),  money("2.25"),  money("0.75"), money("3.5"), money("100")};
    }
};

TEST_F(ChargeRecordsTest, ChargesNumbersItselfThenActualThenClaim) {
    Charges charges;
    // The other numbers are checked relative to this one, so the test does not depend on where the
    // counter stands.
    const int32_t own = charges.ClassDebugID().toLong();
    EXPECT_EQ(charges.Actual()->ClassDebugID().toLong(), own + 1);
    EXPECT_EQ(charges.Claim()->ClassDebugID().toLong(), own + 2);
    EXPECT_EQ(charges.Actual(), charges.Actual());
    EXPECT_EQ(modClassIDGenerator::currentForTesting(), own + 2);
}

TEST_F(ChargeRecordsTest, ChargesStoresWhatItIsGivenAndNeverCreatesOnRead) {
    Charges charges;
    // Taken after construction, so a record created by reading a null member would push the
    // counter past it.
    const auto counter = modClassIDGenerator::currentForTesting();
    charges.setClaim(nullptr);
    charges.setActual(nullptr);
    EXPECT_EQ(charges.Claim(), nullptr);
    EXPECT_EQ(charges.Actual(), nullptr);
    EXPECT_EQ(modClassIDGenerator::currentForTesting(), counter);

    auto claim = std::make_shared<Claim>();
    auto actual = std::make_shared<Actual>();
    charges.setClaim(claim);
    charges.setActual(actual);
    EXPECT_EQ(charges.Claim(), claim);
    EXPECT_EQ(charges.Actual(), actual);
}

TEST_F(ChargeRecordsTest, EveryAmountAccessorReachesItsOwnAmount) {
    Actual actual;
    // All amounts are set before the first is read, so a setter that writes into another amount's
    // slot is caught too.
    fillDistinct(actual, ActualProperties);
    for (size_t i = 0; i < ActualProperties.size(); ++i)
        EXPECT_EQ((actual.*ActualProperties[i].get)().raw(), static_cast<int64_t>(i + 1) * 10000)
            << ActualProperties[i].name;
    Claim claim;
    fillDistinct(claim, ClaimProperties);
    for (size_t i = 0; i < ClaimProperties.size(); ++i)
        EXPECT_EQ((claim.*ClaimProperties[i].get)().raw(), static_cast<int64_t>(i + 1) * 10000)
            << ClaimProperties[i].name;
}

TEST_F(ChargeRecordsTest, NewRecordsHoldZerosAndAnEmptyRvs) {
    Actual actual;
    Claim claim;
    for (const auto& p : ActualProperties) EXPECT_EQ((actual.*p.get)(), Currency()) << p.name;
    for (const auto& p : ClaimProperties) EXPECT_EQ((claim.*p.get)(), Currency()) << p.name;
    EXPECT_EQ(actual.RUV(), 0.0);
    EXPECT_EQ(actual.RVS(), "");
    EXPECT_EQ(actual.TotalActual() + actual.TotalHalvoran() + actual.TotalPatient(), 0.0);
    EXPECT_EQ(claim.TotalActual() + claim.TotalHalvoran() + claim.TotalPatient(), 0.0);
}

TEST_F(ChargeRecordsTest, NoRowZeroesTheWholeRecord) {
    // Columns without rows: the query succeeds but finds nothing, which Search reports as false
    // and not as an error.
    script().answer("Halvo_ChargesInfo", table(ActualColumns));
    Actual actual;
    fillDistinct(actual, ActualProperties);
    // Totals, RUV and RVS get values too, so the zeros and the empty text checked below must come
    // from Search.
    actual.setTotalActual(1);
    actual.setTotalHalvoran(2);
    actual.setTotalPatient(3);
    actual.setRUV(4);
    actual.setRVS("47");
    EXPECT_FALSE(actual.Search("O'Neil"));
    // The apostrophe is doubled inside the quoted literal. The second argument tells the records
    // apart: '1' for Actual, '2' for Claim.
    EXPECT_EQ(script().calls(),
              std::vector<std::string>{"Halvoran..Halvo_ChargesInfo 'O''Neil','1'"});
    for (const auto& p : ActualProperties) EXPECT_EQ((actual.*p.get)(), Currency()) << p.name;
    EXPECT_EQ(actual.TotalActual(), 0.0);
    EXPECT_EQ(actual.TotalHalvoran(), 0.0);
    EXPECT_EQ(actual.TotalPatient(), 0.0);
    EXPECT_EQ(actual.RUV(), 0.0);
    EXPECT_EQ(actual.RVS(), "");

    Claim claim;
    fillDistinct(claim, ClaimProperties);
    claim.setTotalPatient(9);
    EXPECT_FALSE(claim.Search("A7"));
    EXPECT_EQ(script().calls().back(), "Halvoran..Halvo_ChargesInfo 'A7','2'");
    for (const auto& p : ClaimProperties) EXPECT_EQ((claim.*p.get)(), Currency()) << p.name;
    EXPECT_EQ(claim.TotalActual() + claim.TotalHalvoran() + claim.TotalPatient(), 0.0);
}

TEST_F(ChargeRecordsTest, ActualSearchLoadsTheFirstRowAndItsTotals) {
    auto second = actualRow();
    // If Search used the second row, ActualDrugs would be 999 and the total 2011.25.
    second[0] = money("999");
    script().answer("Halvo_ChargesInfo", table(ActualColumns, {actualRow(), second}));
    Actual actual;
    EXPECT_TRUE(actual.Search("A7"));
    EXPECT_EQ(actual.ActualRoomAndBoard(), money("1000"));
    EXPECT_EQ(actual.ActualDrugs(), money("250.5"));
    EXPECT_EQ(actual.ActualOthers(), money("0"));
    EXPECT_EQ(actual.ActualOR(), money("12.25"));
    EXPECT_EQ(actual.HalvoranRoomAndBoard(), money("400"));
    EXPECT_EQ(actual.HalvoranDrugs(), money("200"));
    EXPECT_EQ(actual.HalvoranOR(), money("10"));
    EXPECT_EQ(actual.PatientRoomAndBoard(), money("100.0001"));
    EXPECT_EQ(actual.PatientDrugs(), money("50.5"));
    EXPECT_EQ(actual.PatientOR(), money("2.25"));
    // Room and board, drugs, others and OR add up: 1000 + 250.5 + 0 + 12.25 here, and 400 + 200 +
    // 0 + 10 for the next total.
    EXPECT_EQ(actual.TotalActual(), 1262.75);
    EXPECT_EQ(actual.TotalHalvoran(), 610.0);
    EXPECT_EQ(actual.TotalPatient(), 152.7501);
    EXPECT_EQ(actual.RUV(), 1.5);
    EXPECT_EQ(actual.RVS(), "47");

    // Search stores the totals and they are not derived on reading, so changing an amount leaves
    // its total as it was.
    actual.setActualDrugs(money("1"));
    EXPECT_EQ(actual.TotalActual(), 1262.75);
}

TEST_F(ChargeRecordsTest, ClaimSearchLoadsTheFirstRowAndItsTotals) {
    script().answer("Halvo_ChargesInfo", table(ClaimColumns, {claimRow()}));
    Claim claim;
    EXPECT_TRUE(claim.Search("A7"));
    EXPECT_EQ(claim.ActualRoomAndBoard(), money("1000"));
    EXPECT_EQ(claim.ActualOutsideCharges(), money("0"));
    EXPECT_EQ(claim.HalvoranOutsideCharges(), money("5"));
    EXPECT_EQ(claim.PatientOutsideCharges(), money("3.5"));
    EXPECT_EQ(claim.PatientOthers(), money("0.75"));
    EXPECT_EQ(claim.TotalActual(), 1262.75);
    // Outside charges are part of the total: 400 + 200 + 0 + 10 + 5 = 615, against 610 for Actual,
    // which has none.
    EXPECT_EQ(claim.TotalHalvoran(), 615.0);
    EXPECT_EQ(claim.TotalPatient(), 157.0);
}

TEST_F(ChargeRecordsTest, AmountsOfAnyNumericTypeConvertToCurrency) {
    auto row = actualRow();
    row[0] = 250.5;          // a double
    row[3] = int32_t(1000);  // an integer
    row[1] = "12.25";        // text
    script().answer("Halvo_ChargesInfo", table(ActualColumns, {row}));
    Actual actual;
    EXPECT_TRUE(actual.Search("A7"));
    EXPECT_EQ(actual.TotalActual(), 1262.75);
}

TEST_F(ChargeRecordsTest, NullPatientOrLeavesThePatientSplitPartlyUpdated) {
    auto row = claimRow();
    row[11] = Variant::null();  // PatOR
    script().answer("Halvo_ChargesInfo", table(ClaimColumns, {row}));
    Claim claim;
    // No cell of claimRow() is 7, so an amount that still reads 7 was not touched by Search; 77
    // marks the total in the same way.
    for (const auto& p : ClaimProperties) (claim.*p.set)(money("7"));
    claim.setTotalPatient(77);
    EXPECT_HALVORAN_ERROR(claim.Search("A7"), errc::Unknown, "Claim:Search Method");

    // Search works group by group: the actual and Halvoran amounts and totals are complete before
    // the patient split fails.
    EXPECT_EQ(claim.ActualRoomAndBoard(), money("1000"));
    EXPECT_EQ(claim.ActualDrugs(), money("250.5"));
    EXPECT_EQ(claim.HalvoranRoomAndBoard(), money("400"));
    EXPECT_EQ(claim.HalvoranOutsideCharges(), money("5"));
    EXPECT_EQ(claim.TotalActual(), 1262.75);
    EXPECT_EQ(claim.TotalHalvoran(), 615.0);
    // PatDrug is stored before the NULL in PatOR stops the method, so this amount is new while the
    // other four and their total are old.
    EXPECT_EQ(claim.PatientDrugs(), money("50.5"));
    for (const char* name :
         {"PatientOR", "PatientOthers", "PatientOutsideCharges", "PatientRoomAndBoard"})
        EXPECT_EQ(valueOf(claim, ClaimProperties, name), money("7")) << name;
    EXPECT_EQ(claim.TotalPatient(), 77.0);
}

TEST_F(ChargeRecordsTest, EveryFailureOfActualSearchIsRenumbered) {
    struct Case {
        const char* what;
        std::function<void(testing::Script&)> prepare;
    };
    // Makes a case from a good row with one cell changed, so the failure can be traced to that
    // cell. The change is captured by value because the returned lambda runs later, in the loop
    // below.
    const auto withRow = [](std::function<void(std::vector<Variant>&)> change) {
        return [change](testing::Script& s) {
            auto row = ChargeRecordsTest::actualRow();
            change(row);
            s.answer("Halvo_ChargesInfo", table(ActualColumns, {row}));
        };
    };
    const Case cases[] = {
        {"procedure fails",
         [](testing::Script& s) {
             s.fail("Halvo_ChargesInfo", Error(errc::EngineError, "SQLite", "no such table"));
         }},
        {"column missing",
         [](testing::Script& s) {
             auto columns = ActualColumns;
             // Renaming the last column takes RVS away while the row keeps its fourteen values.
             columns[13] = "Rvs code";
             s.answer("Halvo_ChargesInfo", table(columns, {actualRow()}));
         }},
        {"RUV NULL", withRow([](auto& r) { r[12] = Variant::null(); })},
        {"amount not a number", withRow([](auto& r) { r[5] = "ten"; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the first case's failure would stay in force, as the script prefers an
        // error to tables under the same key.
        script().reset();
        c.prepare(script());
        Actual actual;
        actual.setRVS("kept");
        actual.setTotalActual(5);
        EXPECT_HALVORAN_ERROR(actual.Search("A7"), errc::Unknown, "Actual:Search Method");
        // Holds in all four cases, so Search must not clear the record before it has read the row.
        EXPECT_EQ(actual.RVS(), "kept");
    }
}

TEST_F(ChargeRecordsTest, AnOverflowingTotalKeepsTheAmountsAndTheOldTotal) {
    auto row = actualRow();
    // Both amounts fit on their own, but the largest raw value plus 1 does not, so it is the total
    // that fails and not the reading of a cell.
    row[0] = Currency::fromRaw(std::numeric_limits<int64_t>::max());
    row[1] = Currency::fromRaw(1);
    script().answer("Halvo_ChargesInfo", table(ActualColumns, {row}));
    Actual actual;
    actual.setTotalActual(5);
    EXPECT_HALVORAN_ERROR(actual.Search("A7"), errc::Unknown, "Actual:Search Method");
    EXPECT_EQ(actual.ActualDrugs().raw(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(actual.ActualRoomAndBoard(), money("1000"));
    EXPECT_EQ(actual.TotalActual(), 5.0);
    // Still zero although the row holds 200: the actual total is computed before the Halvoran
    // amounts are stored.
    EXPECT_EQ(actual.HalvoranDrugs(), Currency());
}

TEST_F(ChargeRecordsTest, SearchOnAClosedConnectionIsRenumbered) {
    // Undoes the Open from SetUp. Search does not reopen the connection but fails with the same
    // number and source as for a database error.
    modHalvoran::closeAll();
    Claim claim;
    EXPECT_HALVORAN_ERROR(claim.Search("A7"), errc::Unknown, "Claim:Search Method");
}

}  // namespace
}  // namespace halvoran
