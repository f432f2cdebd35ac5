/*
 * Checks that connection text splits into key and value pairs, that malformed text is refused
 * without repeating its values, and that passwords are masked.
 */
#include <gtest/gtest.h>

#include "support/scripted_provider.hpp"

namespace halvoran::db {
namespace {

// Quotes let a value hold a semicolon, and a doubled quote stands for one. Empty pairs are
// skipped.
TEST(ConnectionString, ReadsPairsKeysWithoutCaseAndQuotedValues) {
    const auto c = ConnectionString::parse(
        " Provider = SQLite ; data source=\"C:\\claims;2.db\";Password='it''s';;");
    EXPECT_EQ(c.get("provider").value(), "SQLite");
    EXPECT_EQ(c.get("Data Source").value(), "C:\\claims;2.db");
    EXPECT_EQ(c.get("PASSWORD").value(), "it's");
    EXPECT_FALSE(c.has("Host"));
    EXPECT_EQ(c.get("Host", "localhost"), "localhost");
}

TEST(ConnectionString, MalformedPairsFailWithoutQuotingValues) {
    for (const char* text : {"Provider", "=x", "Password=\"abc", "Password=\"abc\"tail"}) {
        try {
            ConnectionString::parse(text);
            ADD_FAILURE() << text;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), errc::BadConnectionString);
            EXPECT_EQ(e.description().find("abc"), std::string::npos) << e.description();
        }
    }
}

TEST(ConnectionString, RedactionHidesPasswords) {
    EXPECT_EQ(ConnectionString::parse("Host=h;Password=pw;PWD=x").redacted(),
              "Host=h;Password=****;PWD=****");
    // This text cannot be parsed because its quote never closes, so the whole broken pair is
    // masked, key included.
    EXPECT_EQ(redactConnectionText("Host=h;Password=\"pw"), "Host=h;****");
}

}  // namespace
}  // namespace halvoran::db
