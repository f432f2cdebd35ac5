#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <string>
#include <vector>

#include <halvoran/payments/payments.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/engine_fixture.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

class PaymentsEngine : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        modHalvoran::sharedConnection()->Open(connectionString());
    }
    // One number read straight from the database file, as an administrator would.
    long long scalar(const std::string& query) {
        const auto path = connectionString().substr(connectionString().find("Source=") + 7);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        long long value = -1;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        else
            ADD_FAILURE() << sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }
    // Runs a statement straight on the file; returns the engine's message, empty on success.
    std::string exec(const std::string& statement) {
        const auto path = connectionString().substr(connectionString().find("Source=") + 7);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &message);
        const std::string text = message ? message : "";
        sqlite3_free(message);
        sqlite3_close(db);
        return text;
    }
    std::vector<std::string> items() {
        std::vector<std::string> out;
        for (const auto& p : *payments.ItemPayment())
            out.push_back(p->Key() + "|" + p->ORNumber() + "|" + p->Amount().toText() + "|" +
                          p->DateofPayment().shortText());
        return out;
    }
    // Expects a write to be refused with the engine's error, its description holding `part`.
    template <class F>
    void expectRefused(F&& write, const std::string& source, const std::string& part) {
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

TEST_F(PaymentsEngine, TheSamplePaymentsOfA7LoadWithTheirSum) {
    EXPECT_TRUE(payments.Search("A7"));
    EXPECT_EQ(items(),
              (std::vector<std::string>{"1|0031|5000|3/3/2011", "2|0037|2500.75|3/6/2011"}));
    EXPECT_EQ(payments.TotalPayments(), 7500.75);
    EXPECT_FALSE(payments.Search("A12"));
    EXPECT_EQ(payments.ItemPayment()->Count(), 0);
    EXPECT_EQ(payments.TotalPayments(), 0.0);
}

TEST_F(PaymentsEngine, AnInsertedPaymentEditedByItsOldReceiptIsSearchedBack) {
    payments.InsertPayment("A8", 1500, Date::fromCivil(2011, 3, 9), "0042", "U1");
    payments.InsertPayment("A8", 250.5, Date::fromCivil(2011, 3, 10, 13, 30), "0043", "U1");
    ASSERT_TRUE(payments.Search("A8"));
    EXPECT_EQ(items(), (std::vector<std::string>{"1|0042|1500|3/9/2011",
                                                 "2|0043|250.5|3/10/2011 1:30:00 PM"}));
    EXPECT_EQ(payments.TotalPayments(), 1750.5);

    payments.EditPayment("A8", 1499.9999, Date::fromCivil(2011, 3, 11), "0044", "0042", "U2");
    ASSERT_TRUE(payments.Search("A8"));
    EXPECT_EQ(items(), (std::vector<std::string>{"1|0043|250.5|3/10/2011 1:30:00 PM",
                                                 "2|0044|1499.9999|3/11/2011"}));
    EXPECT_EQ(payments.TotalPayments(), 1750.4999);
    EXPECT_EQ(payments.ItemPayment()->Item(int32_t(2))->Key(), "2");

    EXPECT_EQ(scalar("SELECT count(*) FROM payment WHERE adm_number = 'A8' AND "
                     "recorded_by = 'U1' AND changed_by IS NULL"),
              1);
    EXPECT_EQ(scalar("SELECT count(*) FROM payment WHERE or_number = '0044' AND "
                     "recorded_by = 'U1' AND changed_by = 'U2' AND changed_at IS NOT NULL"),
              1);
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log WHERE adm_number = 'A8' AND user_id = 'U1' "
                     "AND action = 'Halvo_InsertPayment' AND at IS NOT NULL"),
              2);
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log WHERE adm_number = 'A8' AND user_id = 'U2' "
                     "AND action = 'Halvo_EditPayment'"),
              1);
}

TEST_F(PaymentsEngine, AReceiptNumberWithAnApostropheIsStoredUnchanged) {
    payments.InsertPayment("A8", 10, Date::fromCivil(2011, 3, 9), "O'Neil-1", "O'Brien");
    payments.EditPayment("A8", 20, Date::fromCivil(2011, 3, 9), "O'Neil-2", "O'Neil-1", "O'Brien");
    ASSERT_TRUE(payments.Search("A8"));
    EXPECT_EQ(items(), (std::vector<std::string>{"1|O'Neil-2|20|3/9/2011"}));
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log WHERE user_id = 'O''Brien'"), 2);
}

TEST_F(PaymentsEngine, AReceiptIsRecordedOnlyOncePerAdmission) {
    payments.InsertPayment("A8", 100, Date::fromCivil(2011, 3, 9), "0050", "U1");
    expectRefused(
        [&] { payments.InsertPayment("A8", 100, Date::fromCivil(2011, 3, 9), "0050", "U1"); },
        "Payments.InsertPayment", "0050 is already recorded for admission A8");
    ASSERT_TRUE(payments.Search("A8"));
    EXPECT_EQ(payments.ItemPayment()->Count(), 1);
    EXPECT_EQ(payments.TotalPayments(), 100.0);
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log WHERE adm_number = 'A8'"), 1);

    // The same receipt number on another admission is another receipt.
    payments.InsertPayment("A9", 100, Date::fromCivil(2011, 3, 9), "0050", "U1");
    EXPECT_TRUE(payments.Search("A9"));
}

TEST_F(PaymentsEngine, AnEditCannotTakeAReceiptAnotherPaymentHas) {
    expectRefused(
        [&] { payments.EditPayment("A7", 1, Date::fromCivil(2011, 3, 9), "0037", "0031", "U1"); },
        "Payments.EditPayment", "0037 is already recorded for admission A7");
    payments.EditPayment("A7", 6000, Date::fromCivil(2011, 3, 3), "0031", "0031", "U1");
    ASSERT_TRUE(payments.Search("A7"));
    EXPECT_EQ(payments.TotalPayments(), 8500.75);
}

TEST_F(PaymentsEngine, EditingAReceiptThatIsNotRecordedFailsAndChangesNothing) {
    expectRefused(
        [&] { payments.EditPayment("A7", 1, Date::fromCivil(2011, 3, 9), "0099", "0098", "U1"); },
        "Payments.EditPayment", "has no payment under official receipt number 0098");
    expectRefused(
        [&] { payments.EditPayment("A8", 1, Date::fromCivil(2011, 3, 9), "0031", "0031", "U1"); },
        "Payments.EditPayment", "has no payment under official receipt number 0031");
    ASSERT_TRUE(payments.Search("A7"));
    EXPECT_EQ(payments.TotalPayments(), 7500.75);
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log WHERE action = 'Halvo_EditPayment'"), 0);
}

TEST_F(PaymentsEngine, BadPaymentsAreRefused) {
    const Date day = Date::fromCivil(2011, 3, 9);
    expectRefused([&] { payments.InsertPayment("A99", 100, day, "0001", "U1"); },
                  "Payments.InsertPayment", "No such admission: A99");
    expectRefused([&] { payments.InsertPayment("A8", 100, day, "", "U1"); },
                  "Payments.InsertPayment", "receipt number is empty");
    expectRefused([&] { payments.InsertPayment("A8", std::nan(""), day, "0001", "U1"); },
                  "Payments.InsertPayment", "not a currency amount");
    expectRefused([&] { payments.InsertPayment("A8", 1e300, day, "0001", "U1"); },
                  "Payments.InsertPayment", "not a currency amount");
    EXPECT_FALSE(payments.Search("A8"));
    EXPECT_EQ(scalar("SELECT count(*) FROM audit_log"), 0);
}

TEST_F(PaymentsEngine, ThePaymentTableRefusesADuplicateReceiptWhateverWritesIt) {
    EXPECT_NE(exec("INSERT INTO payment (adm_number, or_number, amount, date_paid, recorded_by, "
                   "recorded_at) VALUES ('A7', '0031', 1, '2011-03-09', 'DBA', '2011-03-09')"),
              "");
    EXPECT_NE(exec("UPDATE payment SET or_number = '0031' WHERE or_number = '0037'"), "");
    EXPECT_NE(exec("INSERT INTO payment (adm_number, or_number, amount, date_paid, recorded_by, "
                   "recorded_at) VALUES ('A99', '1', 1, '2011-03-09', 'DBA', '2011-03-09')"),
              "");
    EXPECT_EQ(scalar("SELECT count(*) FROM payment"), 2);
}

}  // namespace
}  // namespace halvoran
