/*
 * Checks the money side of a claim on each database engine: saved computations are written and
 * read back, and benefits are worked out from hospital charges. The classes under test are given
 * no connection of their own, so the fixture opens the shared one before each test. Computing
 * follows a fixed order: OpenComputeTable prepares working rows for one admission and user,
 * Compute works out the benefits, and the getters then give the results. Actual feeds into this,
 * because the relative value units it saves limit the operating room benefit.
 */
#include <gtest/gtest.h>

#include <halvoran/charges/charges.hpp>
#include <halvoran/charges/computations.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/engines.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

// Takes text, so expected amounts such as 8000.0001 are exact and do not pass through a double.
Currency money(const char* text) {
    return Currency::parse(text);
}

class ChargesEngine : public testing::EachEngineTest {
protected:
    void SetUp() override {
        EachEngineTest::SetUp();
        modHalvoran::sharedConnection()->Open(connectionString());
    }
    struct Benefit {
        double actual[4];  // room and board, drugs, others, OR
        double computed[4];
    };
    // Compares the doubles with no tolerance, so a result that carries rounding noise fails, for
    // example 0.30000000000000004 against 0.3.
    static void expectBenefit(const Computations& c, const Benefit& b) {
        EXPECT_EQ(c.RoomAndBoardTotal(), b.actual[0]);
        EXPECT_EQ(c.DrugsTotal(), b.actual[1]);
        EXPECT_EQ(c.OthersTotal(), b.actual[2]);
        EXPECT_EQ(c.ORTotal(), b.actual[3]);
        EXPECT_EQ(c.ComputedRoomAndBoard(), b.computed[0]);
        EXPECT_EQ(c.ComputedDrugs(), b.computed[1]);
        EXPECT_EQ(c.ComputedOthers(), b.computed[2]);
        EXPECT_EQ(c.ComputedOR(), b.computed[3]);
    }
};

TEST_P(ChargesEngine, SavedComputationSearchesBackExactly) {
    Actual actual;
    // As a double, 0.1 + 0.2 is 0.30000000000000004 and must come back as 0.3, while the
    // apostrophe in 47'562 must survive its way into the database. The call answers false here
    // even though the row is saved, as the search below shows.
    EXPECT_FALSE(actual.SaveActualCharges("A7", "100007", 2500, 5250.75, 0.1 + 0.2, 8000.0001, 2000,
                                          4000, 1200.5, 5400, 500, 1250.75, 0.0001, 2600.0001,
                                          "mreyes", 1, 1, 90.5, "47'562"));
    ASSERT_TRUE(actual.Search("A7"));
    EXPECT_EQ(actual.ActualRoomAndBoard(), money("2500"));
    EXPECT_EQ(actual.ActualDrugs(), money("5250.75"));
    EXPECT_EQ(actual.ActualOthers(), money("0.3"));
    EXPECT_EQ(actual.ActualOR(), money("8000.0001"));
    EXPECT_EQ(actual.HalvoranRoomAndBoard(), money("2000"));
    EXPECT_EQ(actual.HalvoranDrugs(), money("4000"));
    EXPECT_EQ(actual.HalvoranOthers(), money("1200.5"));
    EXPECT_EQ(actual.HalvoranOR(), money("5400"));
    EXPECT_EQ(actual.PatientRoomAndBoard(), money("500"));
    EXPECT_EQ(actual.PatientDrugs(), money("1250.75"));
    EXPECT_EQ(actual.PatientOthers(), money("0.0001"));
    EXPECT_EQ(actual.PatientOR(), money("2600.0001"));
    // Each total is the sum of its four parts, exact to the fourth decimal: 2500 + 5250.75 + 0.3 +
    // 8000.0001 gives 15751.0501.
    EXPECT_EQ(actual.TotalActual(), 15751.0501);
    EXPECT_EQ(actual.TotalHalvoran(), 12600.5);
    EXPECT_EQ(actual.TotalPatient(), 4350.7502);
    EXPECT_EQ(actual.RUV(), 90.5);
    EXPECT_EQ(actual.RVS(), "47'562");
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log WHERE user_id = 'mreyes' AND adm_number = "
                     "'A7' AND action = 'Halvo_SaveActualComputation_New'"),
              "1");
}

TEST_P(ChargesEngine, ThePlainFormKeepsRuvAndRvsOrStartsThemEmpty) {
    Actual actual;
    // With false as the last argument the RUV and RVS arguments are not used: A11 already has 100
    // and 47562 saved, and the 0 and empty text passed here do not replace them.
    actual.SaveActualCharges("A11", "100011", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "mreyes", 1, 1,
                             0, "", false);
    ASSERT_TRUE(actual.Search("A11"));
    EXPECT_EQ(actual.ActualOR(), money("4"));
    EXPECT_EQ(actual.PatientOR(), money("12"));
    EXPECT_EQ(actual.RUV(), 100.0);
    EXPECT_EQ(actual.RVS(), "47562");

    // A8 has no earlier values to keep, so its row starts with RUV 0 and an empty RVS, not with
    // the 5 and 99 passed in.
    actual.SaveActualCharges("A8", "100008", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "mreyes", 2, 1,
                             5, "99", false);
    ASSERT_TRUE(actual.Search("A8"));
    EXPECT_EQ(actual.TotalPatient(), 42.0);
    EXPECT_EQ(actual.RUV(), 0.0);
    EXPECT_EQ(actual.RVS(), "");
    EXPECT_EQ(scalar("SELECT in_or_out || '/' || option_code FROM actual_computation "
                     "WHERE adm_number = 'A8'"),
              "2/2");
}

TEST_P(ChargesEngine, SavingRefusesAnotherPatientsNumberAndUnknownAdmissions) {
    Actual actual;
    const auto save = [&](const char* idNum, const char* hospNum) {
        actual.SaveActualCharges(idNum, hospNum, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "mreyes");
    };
    // The first pair joins a known admission to the hospital number of A8; the second names an
    // admission that does not exist. Both refusals carry the same error source, so the words tell
    // them apart.
    for (const auto& [idNum, hospNum, words] : {std::tuple{"A7", "100008", "hospital number"},
                                                std::tuple{"A99", "100007", "admission"}}) {
        try {
            save(idNum, hospNum);
            ADD_FAILURE() << idNum;
        } catch (const Error& e) {
            EXPECT_EQ(e.source(), "Actual.SaveActualCharges");
            EXPECT_NE(e.description().find(words), std::string::npos) << e.description();
        }
    }
    // A refused save must leave no row behind.
    EXPECT_FALSE(actual.Search("A7"));
}

TEST_P(ChargesEngine, SampleRecordsLoad) {
    Charges charges;
    ASSERT_TRUE(charges.Actual()->Search("A11"));
    EXPECT_EQ(charges.Actual()->TotalActual(), 13436.05);
    EXPECT_EQ(charges.Actual()->TotalPatient(), 0.0);
    EXPECT_EQ(charges.Actual()->RUV(), 100.0);

    ASSERT_TRUE(charges.Claim()->Search("A9"));
    EXPECT_EQ(charges.Claim()->ActualOutsideCharges(), money("480.5"));
    EXPECT_EQ(charges.Claim()->PatientDrugs(), money("400.25"));
    EXPECT_EQ(charges.Claim()->TotalActual(), 6130.75);
    EXPECT_EQ(charges.Claim()->TotalHalvoran(), 4850.0);
    EXPECT_EQ(charges.Claim()->TotalPatient(), 1280.75);

    // A failed search clears what the last one loaded: the total falls from 6130.75 to 0, and the
    // RUV below from 100 to 0. Otherwise the figures of one patient could show under another.
    EXPECT_FALSE(charges.Claim()->Search("A7"));
    EXPECT_EQ(charges.Claim()->TotalActual(), 0.0);
    EXPECT_FALSE(charges.Actual()->Search("A9"));
    EXPECT_EQ(charges.Actual()->RUV(), 0.0);
}

TEST_P(ChargesEngine, ProceduresAnswerWithTypedColumns) {
    using Type = Variant::Type;
    // The second argument picks the record: '1' gives the saved computation, '2' the claim's
    // charges with their outside amounts, and '3' no row at all for A9.
    auto rs = modHalvoran::openRead("Halvoran..Halvo_ChargesInfo 'A11','1'");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->field("ActualDrug").value().type(), Type::Currency);
    EXPECT_EQ(rs->field("PatRoomBoard").value().type(), Type::Currency);
    EXPECT_EQ(rs->field("RUV").value().type(), Type::Double);
    EXPECT_EQ(rs->field("RVS").value(), Variant("47562"));
    rs = modHalvoran::openRead("Halvoran..Halvo_ChargesInfo 'A9','2'");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->field("HalOutside").value().type(), Type::Currency);
    EXPECT_EQ(rs->field("ActualOutside").toCurrency(), money("480.5"));
    EXPECT_EQ(modHalvoran::openRead("Halvoran..Halvo_ChargesInfo 'A9','3'")->RecordCount(), 0);

    Computations computations;
    // The working rows must be prepared before the temporary amounts can be read. They hold the
    // charges at once, here 320.1234 for category 3, while the benefit row is still missing until
    // Compute has run.
    computations.OpenComputeTable("A8", "mreyes");
    rs = modHalvoran::openRead("Halvoran..Halvo_GetTempActualAmounts '3','A8','mreyes'");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->field("Total").value(), Variant(money("320.1234")));
    // Not computed yet: no benefit row.
    EXPECT_EQ(
        modHalvoran::openRead("Halvoran..Halvo_GetTempAmounts '3','A8','mreyes'")->RecordCount(),
        0);
}

// The hand calculations of docs/benefit-schedule.md.
TEST_P(ChargesEngine, ComputeGivesTheDocumentedBenefits) {
    struct Case {
        const char* idNum;
        int16_t inOrOut;
        Benefit expected;
    };
    const Case cases[] = {
        // In-patient, case B, 5 days, no saved RUV: the daily rate limits room and board, the
        // ceiling limits drugs, OR gets nothing without relative value units.
        {"A7", 1, {{2500, 5250.75, 1200.5, 8000}, {2000, 4000, 1200.5, 0}}},
        // Out-patient, case A: no room and board benefit, the ceiling limits drugs.
        {"A8", 2, {{150, 650.25, 320.1234, 0}, {0, 500, 320.1234, 0}}},
        // In-patient, case C, 3 days, RUV 100: every charge within its limits.
        {"A11", 1, {{1350, 3875.6, 2210.45, 6000}, {1350, 3875.6, 2210.45, 6000}}},
    };
    // The working rows are opened before Compute for each admission. A7 shows the daily limit: its
    // room and board charge of 2500 is cut to 2000, which over five days is 400 a day.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idNum);
        Computations computations;
        computations.OpenComputeTable(c.idNum, "mreyes");
        EXPECT_TRUE(computations.OpenComputations());
        EXPECT_TRUE(computations.Compute(c.idNum, "mreyes", c.inOrOut));
        expectBenefit(computations, c.expected);
    }
}

TEST_P(ChargesEngine, TheSavedRuvLimitsTheOperatingRoom) {
    Actual actual;
    Computations computations;
    // Each unit is worth 60: 90 gives 5400 and 133.33332 gives 7999.9992. A RUV of 200 would give
    // 12000 but stops at the charge of 8000, and 0.000001 gives 0.00006, which rounds to 0.0001.
    for (const auto& [ruv, benefit] :
         {std::pair{90.0, 5400.0}, std::pair{200.0, 8000.0}, std::pair{133.33332, 7999.9992},
          std::pair{0.000001, 0.0001}}) {
        // The saved amounts are all zero, yet the benefit is not: Compute takes the RUV from this
        // record but the charges from the hospital's own rows.
        actual.SaveActualCharges("A7", "100007", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "mreyes", 1, 1,
                                 ruv, "47562");
        computations.OpenComputeTable("A7", "mreyes");
        ASSERT_TRUE(computations.Compute("A7", "mreyes"));
        EXPECT_EQ(computations.ComputedOR(), benefit) << ruv;
    }
}

TEST_P(ChargesEngine, WorkingRowsBelongToTheirAdmissionAndUser) {
    Computations first;
    first.OpenComputeTable("A7", "mreyes");
    ASSERT_TRUE(first.Compute("A7", "mreyes"));

    Computations second;
    // Rows prepared by mreyes do not serve jcruz, even for the same admission, so this Compute
    // fails until jcruz has called OpenComputeTable.
    EXPECT_HALVORAN_ERROR(second.Compute("A7", "jcruz"), errc::Unknown,
                          "Computations:Compute Method");
    second.OpenComputeTable("A7", "jcruz");
    ASSERT_TRUE(second.Compute("A7", "jcruz", 2));  // out-patient rules: no room and board
    EXPECT_EQ(second.ComputedRoomAndBoard(), 0.0);

    ASSERT_TRUE(first.Compute("A7", "mreyes"));
    EXPECT_EQ(first.ComputedRoomAndBoard(), 2000.0);
    EXPECT_HALVORAN_ERROR(first.OpenComputeTable("A99", "mreyes"), errc::Unknown,
                          "Computations:OpenComputeTable Method");
    EXPECT_FALSE(first.OpenComputations());
}

TEST_P(ChargesEngine, RecomputingAfterNewChargesStartsFromThem) {
    Computations computations;
    computations.OpenComputeTable("A11", "mreyes");
    ASSERT_TRUE(computations.Compute("A11", "mreyes"));
    ASSERT_EQ(tryExec("UPDATE hospital_charge SET amount = 0.1 + 0.2 WHERE "
                      "adm_number = 'A11' AND category = 3"),
              "");
    ASSERT_TRUE(computations.Compute("A11", "mreyes"));
    EXPECT_EQ(computations.OthersTotal(), 2210.45);  // the prepared rows, not the new charge
    // Opening the table again takes in the current charges, so the changed amount shows from here
    // on.
    computations.OpenComputeTable("A11", "mreyes");
    ASSERT_TRUE(computations.Compute("A11", "mreyes"));
    EXPECT_EQ(computations.OthersTotal(), 0.3);
    EXPECT_EQ(computations.ComputedOthers(), 0.3);
}

HALVORAN_ON_EVERY_ENGINE(ChargesEngine);

}  // namespace
}  // namespace halvoran
