/*
 * Runs Payments against a scripted provider instead of a database. The fixture opens the shared
 * connection, a test then registers an answer or a failure for a call text, and Search or a write
 * sends its text through that connection. Search leaves its results in the object's collection and
 * sum, and both stay there until something changes them, so tests read them afterwards, even after
 * a failure. Writes leave no result in the object, so they are judged by the recorded call texts
 * and by the error they raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <halvoran/payments/payments.hpp>

#include "frame/mod_halvoran.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::ScriptedConnection;
using testing::table;
using testing::UnknownText;

// The exact text that Search must send for A7. It serves both as the key an answer or failure is
// scripted under and as the expected entry in the call log.
const std::string InfoCall = "Halvoran..Halvo_PaymentInfo 'A7'";

// Builds one row by position: the order of the values must match the column list in
// scriptPayments. The day falls in March 2011, and a test that passes none gets the 9th.
std::vector<Variant> payment(double amount, const std::string& orNumber, int day = 9) {
    return {Currency::fromDouble(amount), Date::fromCivil(2011, 3, day), orNumber};
}

class PaymentsTest : public testing::ScriptedTest {
protected:
    // Payments is handed no connection and works through the shared one, so that has to be open
    // before a test calls Search or a write.
    void SetUp() override {
        ScriptedTest::SetUp();
        modHalvoran::sharedConnection()->Open(ScriptedConnection);
    }
    // One scripted answer serves repeated searches. Scripting the same text again changes what the
    // next search receives.
    void scriptPayments(std::vector<std::vector<Variant>> rows) {
        script().answer(InfoCall, table({"Amount", "DatePaid", "ORNumber"}, std::move(rows)));
    }
    // Whatever went wrong underneath, Search must report the same number, source and general
    // description. The source has a colon here, while the write methods name themselves with a
    // dot.
    void expectSearchRenumbered() {
        try {
            payments.Search("A7");
            ADD_FAILURE() << "Search did not fail";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), errc::Unknown);
            EXPECT_EQ(e.source(), "Payments:Search Method");
            EXPECT_EQ(e.description(), UnknownText);
        }
    }
    // Flattens each payment to key:receipt:amount, so that a single comparison checks order,
    // numbering and amounts together.
    std::vector<std::string> items() {
        std::vector<std::string> out;
        for (const auto& p : *payments.ItemPayment())
            out.push_back(p->Key() + ":" + p->ORNumber() + ":" + p->Amount().toText());
        return out;
    }
    Payments payments;
};

TEST_F(PaymentsTest, SearchLoadsThePaymentsInRowOrderWithTheirSum) {
    // The sum is 100 + 250.5 + 49.5 = 400, and the keys 1, 2 and 3 are the row numbers.
    scriptPayments({payment(100, "0031", 3), payment(250.5, "0037", 6), payment(49.5, "0040")});
    EXPECT_TRUE(payments.Search("A7"));
    EXPECT_EQ(script().calls(), (std::vector<std::string>{InfoCall}));
    EXPECT_EQ(items(), (std::vector<std::string>{"1:0031:100", "2:0037:250.5", "3:0040:49.5"}));
    EXPECT_EQ(payments.ItemPayment()->Count(), 3);
    EXPECT_EQ(payments.TotalPayments(), 400.0);
    // An int32_t argument selects by position, counted from one.
    const auto second = payments.ItemPayment()->Item(int32_t(2));
    // Raw currency counts ten-thousandths: 250.5 * 10000 = 2505000.
    EXPECT_EQ(second->Amount(), Currency::fromRaw(2505000));
    EXPECT_EQ(second->DateofPayment(), Date::fromCivil(2011, 3, 6));
    // The payment's Key field holds "2", but that is not a key of the collection, so looking it up
    // by text fails.
    EXPECT_THROW(payments.ItemPayment()->Item("2"), Error);

    // A second search replaces the first result. Appending would give six payments and a sum of
    // 800.
    EXPECT_TRUE(payments.Search("A7"));
    EXPECT_EQ(items(), (std::vector<std::string>{"1:0031:100", "2:0037:250.5", "3:0040:49.5"}));
    EXPECT_EQ(payments.TotalPayments(), 400.0);
}

TEST_F(PaymentsTest, TheSumIsExact) {
    // As doubles, 0.1 + 0.2 is 0.30000000000000004.
    scriptPayments({payment(0.1, "1"), {0.2, Date(40611.0), "2"}});
    // Added as currency, the raw values are 1000 + 2000 = 3000, which is 0.3. The second row holds
    // a plain double, so the amount also has to be converted from that type.
    payments.Search("A7");
    EXPECT_EQ(payments.TotalPayments(), 0.3);
    EXPECT_EQ(payments.ItemPayment()->Item(int32_t(2))->Amount(), Currency::fromRaw(2000));
}

TEST_F(PaymentsTest, NoPaymentsReturnNoAndEmptyTheCollection) {
    scriptPayments({payment(100, "0031")});
    payments.Search("A7");
    // Adds an item by hand under a key of its own, so that the next search must clear something it
    // did not load itself.
    payments.ItemPayment()->Add(2, Currency(), Date(), "caller's", "K");
    // Same columns but no rows, which makes Search return false instead of failing.
    script().answer(InfoCall, table({"Amount", "DatePaid", "ORNumber"}));
    EXPECT_FALSE(payments.Search("A7"));
    EXPECT_EQ(payments.ItemPayment()->Count(), 0);
    EXPECT_EQ(payments.TotalPayments(), 0.0);
    payments.ItemPayment()->Add(1, Currency(), Date(), "again", "k");  // the key is free
}

TEST_F(PaymentsTest, ANullDatePaidInRowTwoKeepsTheFirstPaymentAndItsSum) {
    auto second = payment(250.5, "0037");
    // Index 1 is DatePaid in the row order used by payment().
    second[1] = Variant::null();
    scriptPayments({payment(100, "0031"), second, payment(49.5, "0040")});
    // Rows are stored one at a time with no rollback. Row one is in, row two fails before it is
    // added or counted, and row three is not reached, so the sum is 100 and not 350.5.
    expectSearchRenumbered();
    EXPECT_EQ(items(), (std::vector<std::string>{"1:0031:100"}));
    EXPECT_EQ(payments.TotalPayments(), 100.0);
}

TEST_F(PaymentsTest, AFailureBeforeTheRowsLeavesTheSumAndAnEmptyCollection) {
    // Gives the object old contents, so the test can tell what a failed call clears. The
    // collection is emptied before the call is sent, while the sum is reset only once the call has
    // succeeded.
    payments.ItemPayment()->Add(1, Currency::fromRaw(10000), Date(), "old");
    payments.setTotalPayments(1.0);
    script().fail(InfoCall, Error(errc::EngineError, "SQLite", "no such table: payment"));
    expectSearchRenumbered();
    EXPECT_EQ(payments.ItemPayment()->Count(), 0);
    EXPECT_EQ(payments.TotalPayments(), 1.0);
}

TEST_F(PaymentsTest, AMissingColumnFailsRenumbered) {
    // ORNumber is left out. One row is supplied so that Search gets as far as reading the columns,
    // and it fails before adding that payment.
    script().answer(InfoCall, table({"Amount", "DatePaid"}, {{Currency(), Date()}}));
    expectSearchRenumbered();
    EXPECT_EQ(payments.ItemPayment()->Count(), 0);
}

TEST_F(PaymentsTest, Row32768OverflowsAfter32767Payments) {
    // The row number is limited to a signed 16-bit range, whose maximum is 32767. The rows already
    // stored stay, and their sum of 40958.75 is exact in binary, so plain equality holds.
    scriptPayments(std::vector<std::vector<Variant>>(32768, payment(1.25, "R")));
    expectSearchRenumbered();
    EXPECT_EQ(payments.ItemPayment()->Count(), 32767);
    EXPECT_EQ(payments.ItemPayment()->Item(int32_t(32767))->Key(), "32767");
    EXPECT_EQ(payments.TotalPayments(), 32767 * 1.25);
}

TEST_F(PaymentsTest, AnEmptiedCollectionIsCreatedAgain) {
    // The getter creates the collection when there is none and otherwise hands out the same one.
    // Setting null therefore means starting afresh, not having no collection.
    const auto first = payments.ItemPayment();
    EXPECT_EQ(payments.ItemPayment(), first);
    payments.setItemPayment(nullptr);
    const auto fresh = payments.ItemPayment();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->Count(), 0);

    // Here Search itself meets the missing collection and must create one before it can add the
    // row.
    payments.setItemPayment(nullptr);
    scriptPayments({payment(100, "0031")});
    EXPECT_TRUE(payments.Search("A7"));
    EXPECT_EQ(payments.ItemPayment()->Count(), 1);
}

// One set of values with the texts expected from both writes. The edit text carries the old
// receipt number between the new number and the user.
struct WriteCase {
    const char* name;
    double amount;
    Date date;
    const char* orNumber;
    const char* oldOrNumber;
    const char* insertText;
    const char* editText;
};

TEST_F(PaymentsTest, WritesSendTheirCallTextsByteForByte) {
    // A date at midnight is sent without a time, amounts carry at most fifteen significant digits,
    // so 0.1 + 0.2 becomes 0.3, and apostrophes are doubled in both receipt numbers.
    const WriteCase cases[] = {
        {"midnight", 1500, Date::fromCivil(2011, 3, 9), "0042", "0041",
         "Halvoran..Halvo_InsertPayment 'A7','1500','3/9/2011','0042','U1'",
         "Halvoran..Halvo_EditPayment 'A7','1500','3/9/2011','0042','0041','U1'"},
        {"time of day", 250.5, Date::fromCivil(2011, 12, 31, 13, 5, 7), "OR-1", "OR-0",
         "Halvoran..Halvo_InsertPayment 'A7','250.5','12/31/2011 1:05:07 PM','OR-1','U1'",
         "Halvoran..Halvo_EditPayment 'A7','250.5','12/31/2011 1:05:07 PM','OR-1','OR-0','U1'"},
        {"apostrophes", -12.125, Date::fromCivil(2011, 1, 2, 0, 0, 1), "O'1", "O'0",
         "Halvoran..Halvo_InsertPayment 'A7','-12.125','1/2/2011 12:00:01 AM','O''1','U1'",
         "Halvoran..Halvo_EditPayment 'A7','-12.125','1/2/2011 12:00:01 AM','O''1','O''0','U1'"},
        {"fifteen digits", 0.1 + 0.2, Date::fromCivil(2011, 3, 9), "7", "6",
         "Halvoran..Halvo_InsertPayment 'A7','0.3','3/9/2011','7','U1'",
         "Halvoran..Halvo_EditPayment 'A7','0.3','3/9/2011','7','6','U1'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The call log grows across cases, so without clearing it the comparison would also see
        // the texts of earlier cases.
        script().clearCalls();
        payments.InsertPayment("A7", c.amount, c.date, c.orNumber, "U1");
        payments.EditPayment("A7", c.amount, c.date, c.orNumber, c.oldOrNumber, "U1");
        EXPECT_EQ(script().calls(), (std::vector<std::string>{c.insertText, c.editText}));
    }
    EXPECT_EQ(payments.ItemPayment()->Count(), 0);  // writes never touch the collection
}

TEST_F(PaymentsTest, AnAdmissionNumberWithAnApostropheIsDoubledInEveryCall) {
    // No answer is scripted for these texts. Only what was sent matters here, so the result of
    // Search is ignored.
    payments.Search("A'7");
    payments.InsertPayment("A'7", 1, Date::fromCivil(2011, 3, 9), "1", "O'Neil");
    EXPECT_EQ(script().calls(),
              (std::vector<std::string>{
                  "Halvoran..Halvo_PaymentInfo 'A''7'",
                  "Halvoran..Halvo_InsertPayment 'A''7','1','3/9/2011','1','O''Neil'"}));
}

TEST_F(PaymentsTest, WriteFailuresKeepTheirNumberAndDescription) {
    const Error refused(errc::EngineError, "SQLite", "receipt already recorded");
    // The failures are registered by procedure name alone, so they apply whatever the arguments
    // are. Unlike Search, a write keeps the original number and description and replaces only the
    // source with its own name.
    script().fail("Halvo_InsertPayment", refused);
    script().fail("Halvo_EditPayment", refused);
    // Pass 0 exercises the insert and pass 1 the edit, with the same expectations apart from the
    // source.
    for (int edit = 0; edit < 2; ++edit) {
        try {
            if (edit)
                payments.EditPayment("A7", 1, Date(), "2", "1", "U1");
            else
                payments.InsertPayment("A7", 1, Date(), "2", "U1");
            ADD_FAILURE() << "no failure";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), errc::EngineError);
            EXPECT_EQ(e.source(), edit ? "Payments.EditPayment" : "Payments.InsertPayment");
            EXPECT_EQ(e.description(), "receipt already recorded");
        }
    }
    // A closed connection is reported in the same way, under the name of the write method.
    modHalvoran::sharedConnection()->Close();
    EXPECT_HALVORAN_ERROR(payments.InsertPayment("A7", 1, Date(), "2", "U1"), errc::ObjectClosed,
                          "Payments.InsertPayment");
}

// Needs no fixture, since nothing here touches a connection. The sum is a stored value that is not
// derived from the collection, so even a negative amount is kept as set.
TEST(PaymentFields, StartEmptyAndTotalPaymentsIsPlain) {
    Payments payments;
    EXPECT_EQ(payments.TotalPayments(), 0.0);
    payments.setTotalPayments(-5.5);
    EXPECT_EQ(payments.TotalPayments(), -5.5);
    ItemPayment items;
    // Add returns the stored payment, and its fields can still be changed afterwards.
    const auto p = items.Add(1, Currency(), Date(), "");
    EXPECT_EQ(p->ORNumber(), "");
    p->setORNumber("0042");
    p->setAmount(Currency::fromRaw(15000000));
    p->setDateofPayment(Date::fromCivil(2011, 3, 9));
    p->setKey("x");
    EXPECT_EQ(p->ORNumber(), "0042");
    EXPECT_EQ(p->Amount(), Currency::fromRaw(15000000));
    EXPECT_EQ(p->DateofPayment(), Date::fromCivil(2011, 3, 9));
    EXPECT_EQ(p->Key(), "x");
}

}  // namespace
}  // namespace halvoran
