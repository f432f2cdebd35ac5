// Texts a caller may type travel as bound values on every engine: stored and read back
// unchanged, and nothing else in the database changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/engines.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

class HostileTextEngine : public testing::EachEngineTest {};

TEST_P(HostileTextEngine, ReceiptNumbersAreStoredAndReadBackUnchanged) {
    // A lone apostrophe, a text that would end the string and the statement if it were pasted into
    // SQL, characters of several bytes, and 10001 characters with the apostrophe at the very end.
    const std::vector<std::string> receipts = {
        "O'Brien-12",
        "'); DROP TABLE payment; --",
        "Niño-Ñ-收据-№7",
        std::string(10000, 'x') + "'",
    };
    // Taken before the inserts for comparison afterwards. A8 is left out because its payments are
    // meant to grow.
    const auto others = scalar("SELECT count(*) FROM payment WHERE adm_number <> 'A8'");
    const auto audit = scalar("SELECT count(*) FROM audit_log");

    clsHalvoran record;
    ASSERT_TRUE(record.InitConnection(connectionString()));
    auto payments = record.Payments();
    payments->Search("A8");
    const auto before = payments->ItemPayment()->Count();
    // Each receipt gets its own amount, from 100 to 103.
    for (size_t i = 0; i < receipts.size(); ++i)
        payments->InsertPayment("A8", 100.0 + static_cast<double>(i), Date::fromCivil(2011, 3, 9),
                                receipts[i], "U1");

    // Searches again, so that the list is read from the database and not left over from before the
    // inserts.
    ASSERT_TRUE(payments->Search("A8"));
    ASSERT_EQ(payments->ItemPayment()->Count(), before + static_cast<int32_t>(receipts.size()));
    std::vector<std::string> stored;
    for (const auto& p : *payments->ItemPayment()) stored.push_back(p->ORNumber());
    // Looks each text up anywhere in the list, so the order of payments doesn't matter.
    for (const auto& r : receipts)
        EXPECT_NE(std::find(stored.begin(), stored.end(), r), stored.end()) << r.substr(0, 40);
    EXPECT_EQ(scalar("SELECT count(*) FROM payment WHERE adm_number <> 'A8'"), others);
    // Exactly one audit row per insert.
    EXPECT_EQ(std::stoi(scalar("SELECT count(*) FROM audit_log")),
              std::stoi(audit) + static_cast<int>(receipts.size()));
}

HALVORAN_ON_EVERY_ENGINE(HostileTextEngine);

}  // namespace
}  // namespace halvoran
