/*
 * Pins down the text that SaveActualCharges hands to the database, and how the method behaves when
 * an amount or the database refuses. A test calls it on a fresh Actual, then compares the recorded
 * call, the caught error or the object's properties. The method takes no connection argument, so
 * the fixture has to open the thread's shared connection before a test body runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <halvoran/charges/actual.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::ScriptedConnection;

// The twelve amounts that saveRequired also passes, in argument order, as the call must spell
// them: whole numbers carry no decimal point, and 2.25 keeps both its digits.
constexpr const char* Amounts =
    "'500','250.5','0','12.25','400','200','0','10','100','50.5','0','2.25'";

class SaveActualChargesTest : public testing::ScriptedTest {
protected:
    void SetUp() override {
        ScriptedTest::SetUp();
        // The scripted connection records calls instead of running them, which is what lets the
        // tests compare texts.
        modHalvoran::sharedConnection()->Open(ScriptedConnection);
    }
    // Saves A7's example amounts with the required arguments only.
    bool saveRequired(const Actual& actual, const std::string& hospNum = "H9") {
        return actual.SaveActualCharges("A7", hospNum, 500, 250.5, 0, 12.25, 400, 200, 0, 10, 100,
                                        50.5, 0, 2.25, "U1");
    }
    // Gives an empty text when nothing was sent, so a missing call shows up as a plain mismatch
    // instead of reading the back of an empty list.
    std::string lastCall() { return script().calls().empty() ? "" : script().calls().back(); }
};

TEST_F(SaveActualChargesTest, RequiredArgumentsOnlyUseTheExtendedFormAndItsDefaults) {
    Actual actual;
    // The result is false although the call goes out and nothing is thrown, so a false result does
    // not mean that the save failed; failures arrive as exceptions.
    EXPECT_FALSE(saveRequired(actual));
    EXPECT_EQ(script().calls(),
              std::vector<std::string>{
                  "Halvoran..Halvo_SaveActualComputation_New 'A7','H9','500','250.5','0','12.25',"
                  "'400','200','0','10','100','50.5','0','2.25','U1','1','1',0,''"});
}

TEST_F(SaveActualChargesTest, CallTextsOfBothForms) {
    struct Case {
        int16_t option, inOrOut;
        double ruv;
        const char* rvs;
        bool isNew;
        std::string expected;
    };
    const std::string tail = std::string(Amounts) + ",'U1',";
    // The short form ends after one number and drops RUV and RVS even when they are given, as the
    // last row does with 1.5 and "47". The extended form sends both numbers, then RUV without
    // quotes and RVS quoted, so 4'7 becomes '4''7'. The option -3 passes through unchecked.
    const Case cases[] = {
        {1, 1, 0, "", false, "Halvoran..Halvo_SaveActualComputation 'A7','H9'," + tail + "'1'"},
        {1, 1, 1.5, "47", true,
         "Halvoran..Halvo_SaveActualComputation_New 'A7','H9'," + tail + "'1','1',1.5,'47'"},
        {-3, 2, -0.25, "4'7", true,
         "Halvoran..Halvo_SaveActualComputation_New 'A7','H9'," + tail + "'-3','2',-0.25,'4''7'"},
        {2, 2, 1.5, "47", false, "Halvoran..Halvo_SaveActualComputation 'A7','H9'," + tail + "'2'"},
    };
    for (const auto& c : cases) {
        Actual actual;
        EXPECT_FALSE(actual.SaveActualCharges("A7", "H9", 500, 250.5, 0, 12.25, 400, 200, 0, 10,
                                              100, 50.5, 0, 2.25, "U1", c.option, c.inOrOut, c.ruv,
                                              c.rvs, c.isNew));
        EXPECT_EQ(lastCall(), c.expected);
    }
}

TEST_F(SaveActualChargesTest, TextsAreQuotedAndAmountsTakeTheGeneralDecimalForm) {
    Actual actual;
    saveRequired(actual, "12'A");
    EXPECT_NE(lastCall().find(" 'A7','12''A','500'"), std::string::npos) << lastCall();

    // As a double, 0.1 + 0.2 is slightly above 0.3. Fifteen significant digits hide that excess
    // and cut one third after fifteen threes, while 1e14 is written out in full without an
    // exponent.
    actual.SaveActualCharges("O'Neil", "H9", 0.1 + 0.2, -1234.5678, 1e14, 1.0 / 3, 0, 0, 0, 0, 0, 0,
                             0, 0, "d'Souza", 1, 1, 0, "", false);
    EXPECT_EQ(lastCall(),
              "Halvoran..Halvo_SaveActualComputation 'O''Neil','H9','0.3','-1234.5678',"
              "'100000000000000','0.333333333333333','0','0','0','0','0','0','0','0',"
              "'d''Souza','1'");
}

TEST_F(SaveActualChargesTest, LeavesEveryPropertyAsItWas) {
    Actual actual;
    actual.setActualRoomAndBoard(Currency::parse("1.1"));
    actual.setHalvoranDrugs(Currency::parse("2.2"));
    actual.setPatientOR(Currency::parse("3.3"));
    actual.setTotalActual(4.4);
    actual.setTotalHalvoran(5.5);
    actual.setTotalPatient(6.6);
    actual.setRUV(7.7);
    actual.setRVS("88");
    // The arguments 1.5 and "47" differ from the stored 7.7 and "88", so a save that copied its
    // arguments into the object would be noticed below.
    actual.SaveActualCharges("A7", "H9", 500, 250.5, 0, 12.25, 400, 200, 0, 10, 100, 50.5, 0, 2.25,
                             "U1", 1, 1, 1.5, "47");
    EXPECT_EQ(actual.ActualRoomAndBoard(), Currency::parse("1.1"));
    EXPECT_EQ(actual.HalvoranDrugs(), Currency::parse("2.2"));
    EXPECT_EQ(actual.PatientOR(), Currency::parse("3.3"));
    EXPECT_EQ(actual.ActualDrugs(), Currency());
    EXPECT_EQ(actual.TotalActual(), 4.4);
    EXPECT_EQ(actual.TotalHalvoran(), 5.5);
    EXPECT_EQ(actual.TotalPatient(), 6.6);
    EXPECT_EQ(actual.RUV(), 7.7);
    EXPECT_EQ(actual.RVS(), "88");
}

TEST_F(SaveActualChargesTest, DatabaseFailuresKeepTheirNumberAndDescription) {
    script().fail(
        "Halvo_SaveActualComputation_New",
        Error(errc::EngineError, "SQLite", "The admission is not in the claims database"));
    Actual actual;
    try {
        saveRequired(actual);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errc::EngineError);
        // Only the source is replaced with the method's own name; number and description come
        // through from the database.
        EXPECT_EQ(e.source(), "Actual.SaveActualCharges");
        EXPECT_EQ(e.description(), "The admission is not in the claims database");
    }
    // The scripted failure is still in place here, yet the closed connection is what gets
    // reported.
    modHalvoran::closeAll();
    EXPECT_HALVORAN_ERROR(saveRequired(actual), errc::ObjectClosed, "Actual.SaveActualCharges");
}

// Such a value could be stored but never read back as currency: nothing is sent.
TEST_F(SaveActualChargesTest, AmountsOutsideCurrencyAndNonFiniteValuesAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Actual actual;
    for (double bad : {nan, inf, -inf, 1e15, -1e15}) {
        SCOPED_TRACE(bad);
        // The bad value sits in the last of the twelve amounts, so the check has to cover the list
        // to its end before sending. The limit lies between 1e14, which the text test above sends,
        // and 1e15.
        EXPECT_HALVORAN_ERROR(actual.SaveActualCharges("A7", "H9", 500, 250.5, 0, 12.25, 400, 200,
                                                       0, 10, 100, 50.5, 0, bad, "U1"),
                              errc::Overflow, "Actual.SaveActualCharges");
    }
    // RUV is not an amount but is held to the same rule for NaN and infinity.
    for (double bad : {nan, inf}) {
        EXPECT_HALVORAN_ERROR(actual.SaveActualCharges("A7", "H9", 500, 250.5, 0, 12.25, 400, 200,
                                                       0, 10, 100, 50.5, 0, 2.25, "U1", 1, 1, bad),
                              errc::Overflow, "Actual.SaveActualCharges");
    }
    // Seven refused saves, five for the amount and two for RUV, must leave no recorded call.
    EXPECT_TRUE(script().calls().empty());
}

}  // namespace
}  // namespace halvoran
