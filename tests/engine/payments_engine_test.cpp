/*
 * Runs the payment calls against a database of claims data on each engine the fixture is
 * instantiated for, and checks three things: what a caller reads back, what the tables hold, and
 * which error a refused write raises. A test writes with InsertPayment or EditPayment, then calls
 * Search, which fills the item list and the total that the checks read. Direct SQL through scalar
 * and tryExec looks past the library at stored rows, the audit log and the table's own refusals.
 * Expected sums and counts rest on the two sample payments of admission A7.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <halvoran/payments/payments.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/engines.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

class PaymentsEngine : public testing::EachEngineTest {
protected:
    // The Payments member is given no connection here, so the shared one has to be open before a
    // test body runs. The base set-up goes first, since connectionString() belongs to it.
    void SetUp() override {
        EachEngineTest::SetUp();
        modHalvoran::sharedConnection()->Open(connectionString());
    }
    std::vector<std::string> items() {
        std::vector<std::string> out;
        // One text per payment, in list order, as key, receipt, amount and date, so that one
        // comparison checks both the contents and the order.
        for (const auto& p : *payments.ItemPayment())
            out.push_back(p->Key() + "|" + p->ORNumber() + "|" + p->Amount().toText() + "|" +
                          p->DateofPayment().shortText());
        return out;
    }
    // Expects a write to be refused with the engine's error, its description holding `part`.
    template <class F>
    void expectRefused(F&& write, const std::string& source, const std::string& part) {
        // An exception of another type is not caught here and fails the test by itself. An Error
        // has to match in number, source and part of its description.
        try {
            write();
            ADD_FAILURE() << "the write was not refused";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), errc::EngineError) << e.description();
            EXPECT_EQ(e.source(), source);
            EXPECT_NE(e.description().find(part), std::string::npos) << e.description();
        }
    }
    Payments payments;
};

TEST_P(PaymentsEngine, TheSamplePaymentsOfA7LoadWithTheirSum) {
    EXPECT_TRUE(payments.Search("A7"));
    EXPECT_EQ(items(),
              (std::vector<std::string>{"1|0031|5000|3/3/2011", "2|0037|2500.75|3/6/2011"}));
    EXPECT_EQ(payments.TotalPayments(), 7500.75);
    // A search that finds nothing returns false and also drops what the search before it loaded:
    // the count and the total go back to zero.
    EXPECT_FALSE(payments.Search("A12"));
    EXPECT_EQ(payments.ItemPayment()->Count(), 0);
    EXPECT_EQ(payments.TotalPayments(), 0.0);
}

TEST_P(PaymentsEngine, AnInsertedPaymentEditedByItsOldReceiptIsSearchedBack) {
    payments.InsertPayment("A8", 1500, Date::fromCivil(2011, 3, 9), "0042", "U1");
    payments.InsertPayment("A8", 250.5, Date::fromCivil(2011, 3, 10, 13, 30), "0043", "U1");
    ASSERT_TRUE(payments.Search("A8"));
    EXPECT_EQ(items(), (std::vector<std::string>{"1|0042|1500|3/9/2011",
                                                 "2|0043|250.5|3/10/2011 1:30:00 PM"}));
    EXPECT_EQ(payments.TotalPayments(), 1750.5);

    // The new receipt number comes before the old one: the payment stored as 0042 becomes 0044.
    payments.EditPayment("A8", 1499.9999, Date::fromCivil(2011, 3, 11), "0044", "0042", "U2");
    ASSERT_TRUE(payments.Search("A8"));
    // Keys are positions in the latest search, not lasting identities. The edited payment had key
    // 1 and now has key 2, behind the untouched 0043.
    EXPECT_EQ(items(), (std::vector<std::string>{"1|0043|250.5|3/10/2011 1:30:00 PM",
                                                 "2|0044|1499.9999|3/11/2011"}));
    // 250.5 + 1499.9999 = 1750.4999, so the sum has to keep four decimals.
    EXPECT_EQ(payments.TotalPayments(), 1750.4999);
    EXPECT_EQ(payments.ItemPayment()->Item(int32_t(2))->Key(), "2");

    EXPECT_EQ(scalar("SELECT count(*) FROM payment WHERE adm_number = 'A8' AND "
                     "recorded_by = 'U1' AND changed_by IS NULL"),
              "1");
    // An edit keeps the user who first recorded the payment and notes the editor beside it, so U1
    // and U2 stand in the same row.
    EXPECT_EQ(scalar("SELECT count(*) FROM payment WHERE or_number = '0044' AND "
                     "recorded_by = 'U1' AND changed_by = 'U2' AND changed_at IS NOT NULL"),
              "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log WHERE adm_number = 'A8' AND user_id = 'U1' "
                     "AND action = 'Halvo_InsertPayment' AND at IS NOT NULL"),
              "2");
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log WHERE adm_number = 'A8' AND user_id = 'U2' "
                     "AND action = 'Halvo_EditPayment'"),
              "1");
}

TEST_P(PaymentsEngine, AReceiptNumberWithAnApostropheIsStoredUnchanged) {
    payments.InsertPayment("A8", 10, Date::fromCivil(2011, 3, 9), "O'Neil-1", "O'Brien");
    payments.EditPayment("A8", 20, Date::fromCivil(2011, 3, 9), "O'Neil-2", "O'Neil-1", "O'Brien");
    ASSERT_TRUE(payments.Search("A8"));
    EXPECT_EQ(items(), (std::vector<std::string>{"1|O'Neil-2|20|3/9/2011"}));
    // The doubled apostrophe is SQL's spelling of O'Brien. The insert and the edit each left one
    // audit row.
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log WHERE user_id = 'O''Brien'"), "2");
}

TEST_P(PaymentsEngine, AReceiptIsRecordedOnlyOncePerAdmission) {
    payments.InsertPayment("A8", 100, Date::fromCivil(2011, 3, 9), "0050", "U1");
    expectRefused(
        [&] { payments.InsertPayment("A8", 100, Date::fromCivil(2011, 3, 9), "0050", "U1"); },
        "Payments.InsertPayment", "0050 is already recorded for admission A8");
    ASSERT_TRUE(payments.Search("A8"));
    EXPECT_EQ(payments.ItemPayment()->Count(), 1);
    EXPECT_EQ(payments.TotalPayments(), 100.0);
    // The single audit row is the first insert's; the refused one left neither a payment nor a
    // trace in the log.
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log WHERE adm_number = 'A8'"), "1");

    // The same receipt number on another admission is another receipt.
    payments.InsertPayment("A9", 100, Date::fromCivil(2011, 3, 9), "0050", "U1");
    EXPECT_TRUE(payments.Search("A9"));
}

TEST_P(PaymentsEngine, AnEditCannotTakeAReceiptAnotherPaymentHas) {
    expectRefused(
        [&] { payments.EditPayment("A7", 1, Date::fromCivil(2011, 3, 9), "0037", "0031", "U1"); },
        "Payments.EditPayment", "0037 is already recorded for admission A7");
    // Naming the same receipt as old and new is no conflict with itself. The total becomes 6000 +
    // 2500.75 = 8500.75.
    payments.EditPayment("A7", 6000, Date::fromCivil(2011, 3, 3), "0031", "0031", "U1");
    ASSERT_TRUE(payments.Search("A7"));
    EXPECT_EQ(payments.TotalPayments(), 8500.75);
}

TEST_P(PaymentsEngine, EditingAReceiptThatIsNotRecordedFailsAndChangesNothing) {
    expectRefused(
        [&] { payments.EditPayment("A7", 1, Date::fromCivil(2011, 3, 9), "0099", "0098", "U1"); },
        "Payments.EditPayment", "has no payment under official receipt number 0098");
    // Receipt 0031 exists, but under A7. The lookup goes by admission and receipt together, so A8
    // has no such payment.
    expectRefused(
        [&] { payments.EditPayment("A8", 1, Date::fromCivil(2011, 3, 9), "0031", "0031", "U1"); },
        "Payments.EditPayment", "has no payment under official receipt number 0031");
    ASSERT_TRUE(payments.Search("A7"));
    EXPECT_EQ(payments.TotalPayments(), 7500.75);
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log WHERE action = 'Halvo_EditPayment'"), "0");
}

TEST_P(PaymentsEngine, BadPaymentsAreRefused) {
    const Date day = Date::fromCivil(2011, 3, 9);
    expectRefused([&] { payments.InsertPayment("A99", 100, day, "0001", "U1"); },
                  "Payments.InsertPayment", "No such admission: A99");
    expectRefused([&] { payments.InsertPayment("A8", 100, day, "", "U1"); },
                  "Payments.InsertPayment", "receipt number is empty");
    // NaN compares false with everything, so a plain range check can let it through; 1e300 is far
    // beyond the currency range.
    expectRefused([&] { payments.InsertPayment("A8", std::nan(""), day, "0001", "U1"); },
                  "Payments.InsertPayment", "not a currency amount");
    expectRefused([&] { payments.InsertPayment("A8", 1e300, day, "0001", "U1"); },
                  "Payments.InsertPayment", "not a currency amount");
    EXPECT_FALSE(payments.Search("A8"));
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log"), "0");
}

TEST_P(PaymentsEngine, ThePaymentTableRefusesADuplicateReceiptWhateverWritesIt) {
    // Both engines refuse with the table's own texts, so a statement that fails for another
    // reason does not pass for a refusal.
    const auto expectRefusedWith = [&](const std::string& statement, const std::string& part) {
        // An empty message means that the statement succeeded, which is a failure here.
        const std::string message = tryExec(statement);
        EXPECT_NE(message, "") << statement;
        EXPECT_NE(message.find(part), std::string::npos) << message;
    };
    expectRefusedWith(
        "INSERT INTO payment (adm_number, or_number, amount, date_paid, recorded_by, "
        "recorded_at) VALUES ('A7', '0031', 1, '2011-03-09', 'DBA', '2011-03-09')",
        "Official receipt number already recorded for this admission");
    expectRefusedWith("UPDATE payment SET or_number = '0031' WHERE or_number = '0037'",
                      "Official receipt number already recorded for this admission");
    expectRefusedWith(
        "INSERT INTO payment (adm_number, or_number, amount, date_paid, recorded_by, "
        "recorded_at) VALUES ('A99', '1', 1, '2011-03-09', 'DBA', '2011-03-09')",
        "No such admission");
    // The two sample payments remain: neither refused insert added a row.
    EXPECT_EQ(scalar("SELECT count(*) FROM payment"), "2");
}

// Tests written with TEST_P do not run until their suite is instantiated, so this line is what
// makes the ones above run.
HALVORAN_ON_EVERY_ENGINE(PaymentsEngine);

}  // namespace
}  // namespace halvoran
