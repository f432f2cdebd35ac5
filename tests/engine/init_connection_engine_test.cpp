#include <gtest/gtest.h>
#include <sqlite3.h>

#include "support/engine_fixture.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

class InitConnectionEngine : public testing::EngineTest {
protected:
    // Changes the sample database directly, as a database administrator would.
    void sql(const std::string& statement) {
        const auto path = connectionString().substr(connectionString().find("Source=") + 7);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        const int rc = sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &message);
        const std::string text = message ? message : "";
        sqlite3_free(message);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << text;
    }
};

TEST_F(InitConnectionEngine, LoadsTheSampleHospitalAndActiveSignatory) {
    clsHalvoran record;
    ASSERT_TRUE(record.InitConnection(connectionString()));
    EXPECT_EQ(record.Hospital()->HospitalName(), "St. Brigid's General Hospital");
    EXPECT_EQ(record.Hospital()->Beds(), "120");
    EXPECT_EQ(record.Hospital()->ZipCode(), "8100");
    EXPECT_EQ(record.Hospital()->Category2(), "");
    EXPECT_EQ(record.Signatory()->SignatoryName(), "Dr. Rafael O'Brien Santos");
    EXPECT_EQ(record.Signatory()->OfficialCapacity(), "Medical Director");
}

TEST_F(InitConnectionEngine, NoRowsLeaveTheFieldsEmpty) {
    const auto empty = createDatabase(false, "empty.db");
    clsHalvoran record;
    ASSERT_TRUE(record.InitConnection(empty));
    EXPECT_EQ(record.Hospital()->HospitalName(), "");
    EXPECT_EQ(record.Signatory()->SignatoryName(), "");
}

TEST_F(InitConnectionEngine, SeveralActiveSignatoriesUseTheFirst) {
    sql("UPDATE signatory SET active = 1");
    clsHalvoran record;
    ASSERT_TRUE(record.InitConnection(connectionString()));
    EXPECT_EQ(record.Signatory()->SignatoryName(), "Dr. Amparo Villanueva");
}

TEST_F(InitConnectionEngine, NullColumnFailsNamingItAfterEarlierFields) {
    sql("UPDATE halvo_procedure SET body = replace(body, 'accr_number AS AccrNumber', "
        "'NULL AS AccrNumber') WHERE name = 'Halvo_HospitalInfo'");
    clsHalvoran record;
    try {
        record.InitConnection(connectionString());
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.source(), "Halvoran.InitConnection");
        EXPECT_EQ(e.number(), errc::InvalidUseOfNull);
        EXPECT_NE(e.description().find("AccrNumber"), std::string::npos) << e.description();
    }
    EXPECT_EQ(record.Hospital()->HospitalName(), "St. Brigid's General Hospital");
    EXPECT_EQ(record.Hospital()->Beds(), "");
}

TEST_F(InitConnectionEngine, MissingFileIsAnErrorAndCreatesNothing) {
    const auto missing = folder().path() / "missing.db";
    clsHalvoran record;
    try {
        record.InitConnection("Provider=SQLite;Data Source=" + missing.string() +
                              ";Password=hunter2");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.source(), "Halvoran.InitConnection");
        EXPECT_NE(e.description().find("missing.db"), std::string::npos) << e.description();
        EXPECT_EQ(e.description().find("hunter2"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace halvoran
