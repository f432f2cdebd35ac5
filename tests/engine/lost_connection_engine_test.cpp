// A database server that goes away during a session: every member's next call fails at once
// under that member's own error style, and a new InitConnection after the record's
// destruction connects again.
#include <gtest/gtest.h>

#include "support/engines.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::Contents;
using testing::Engine;
using testing::EngineDatabase;

TEST(LostConnection, TheNextCallsFailUnderEachMembersStyleAndAReconnectWorks) {
    if (!testing::isAvailable(Engine::PostgreSQL))
        GTEST_SKIP() << "HALVORAN_TEST_PG names no PostgreSQL database for the tests";
    EngineDatabase database(Engine::PostgreSQL, Contents::Sample);
    auto record = std::make_unique<clsHalvoran>();
    ASSERT_TRUE(record->InitConnection(database.connectionString()));
    ASSERT_TRUE(record->Search("A7"));

    database.endOtherSessions();  // what a server's stop or restart does to its clients

    EXPECT_HALVORAN_ERROR(record->ListInPatients(), errc::ConnectionLost,
                          "Halvoran..Halvoran.ListInPatients");
    EXPECT_HALVORAN_ERROR(record->Member()->Search("M-1001"), errc::Unknown,
                          "Member:Search Method");
    EXPECT_FALSE(record->User()->Search("A7"));  // swallows, as always
    try {
        record->Search("A7");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), errc::ConnectionLost);
        EXPECT_EQ(e.source(), "Halvoran..Halvoran.Search");
        const auto password =
            db::ConnectionString::parse(database.connectionString()).get("Password", "");
        if (!password.empty()) {
            EXPECT_EQ(e.description().find(password), std::string::npos);
        }
    }
    EXPECT_HALVORAN_ERROR(
        record->Payments()->InsertPayment("A7", 1, Date::fromCivil(2011, 3, 9), "X1", "U1"),
        errc::ConnectionLost, "Payments.InsertPayment");

    record.reset();
    clsHalvoran again;
    ASSERT_TRUE(again.InitConnection(database.connectionString()));
    EXPECT_TRUE(again.Search("A7"));
}

}  // namespace
}  // namespace halvoran
