/*
 * Checks on each engine what InitConnection loads into a record's hospital and signatory, and how
 * it reports failure. Each test prepares a database state, connects a fresh clsHalvoran and reads
 * the fields back. Where the engines differ, in how a null is brought about or a missing database
 * is named, the test branches on engine() and then expects the same outcome from both.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/engines.hpp"
#include "support/scripted_provider.hpp"

namespace halvoran {
namespace {

using testing::Contents;
using testing::Engine;

class InitConnectionEngine : public testing::EachEngineTest {};

TEST_P(InitConnectionEngine, LoadsTheSampleHospitalAndActiveSignatory) {
    clsHalvoran record;
    ASSERT_TRUE(record.InitConnection(connectionString()));
    EXPECT_EQ(record.Hospital()->HospitalName(), "St. Brigid's General Hospital");
    EXPECT_EQ(record.Hospital()->Beds(), "120");
    EXPECT_EQ(record.Hospital()->ZipCode(), "8100");
    EXPECT_EQ(record.Hospital()->Category2(), "");
    EXPECT_EQ(record.Signatory()->SignatoryName(), "Dr. Rafael O'Brien Santos");
    EXPECT_EQ(record.Signatory()->OfficialCapacity(), "Medical Director");
}

TEST_P(InitConnectionEngine, NoRowsLeaveTheFieldsEmpty) {
    // A database with tables but no sample rows: connecting still succeeds.
    const auto empty = createDatabase(Contents::Schema);
    clsHalvoran record;
    ASSERT_TRUE(record.InitConnection(empty));
    EXPECT_EQ(record.Hospital()->HospitalName(), "");
    EXPECT_EQ(record.Signatory()->SignatoryName(), "");
}

TEST_P(InitConnectionEngine, SeveralActiveSignatoriesUseTheFirst) {
    // Makes every signatory active. The expected name differs from the one the untouched sample
    // loads, so the test shows which row wins.
    exec("UPDATE signatory SET active = 1");
    clsHalvoran record;
    ASSERT_TRUE(record.InitConnection(connectionString()));
    EXPECT_EQ(record.Signatory()->SignatoryName(), "Dr. Amparo Villanueva");
}

TEST_P(InitConnectionEngine, NullColumnFailsNamingItAfterEarlierFields) {
    // On SQLite the procedure's body is a row in halvo_procedure, so its select list can be edited
    // to return NULL. On PostgreSQL the column itself must first be allowed to hold one.
    if (engine() == Engine::SQLite)
        exec(
            "UPDATE halvo_procedure SET body = replace(body, 'accr_number AS AccrNumber', "
            "'NULL AS AccrNumber') WHERE name = 'Halvo_HospitalInfo'");
    else
        exec(
            "ALTER TABLE hospital ALTER COLUMN accr_number DROP NOT NULL; "
            "UPDATE hospital SET accr_number = NULL");
    clsHalvoran record;
    try {
        record.InitConnection(connectionString());
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.source(), "Halvoran.InitConnection");
        EXPECT_EQ(e.number(), errc::InvalidUseOfNull);
        EXPECT_NE(e.description().find("AccrNumber"), std::string::npos) << e.description();
    }
    // Fields are filled one by one: those read before the null keep their values, and Beds, which
    // comes later, stays empty.
    EXPECT_EQ(record.Hospital()->HospitalName(), "St. Brigid's General Hospital");
    EXPECT_EQ(record.Hospital()->Beds(), "");
}

TEST_P(InitConnectionEngine, AMissingDatabaseIsAnErrorWithoutThePassword) {
    std::string connection;
    // The folder is missing as well, so SQLite can't simply create the file.
    const auto missing = std::filesystem::temp_directory_path() / "halvoran-missing" / "x.db";
    if (engine() == Engine::SQLite)
        connection = "Provider=SQLite;Data Source=" + missing.string() + ";Password=hunter2";
    else
        connection = testing::withPair(
            testing::withPair(connectionString(), "Database", "halvoran_no_such_database"),
            "Password", "hunter2");
    clsHalvoran record;
    try {
        record.InitConnection(connection);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.source(), "Halvoran.InitConnection");
        EXPECT_EQ(e.number(), errc::ConnectionFailed) << e.description();
        // The message must name the database that was asked for, but not the password given with
        // it.
        EXPECT_EQ(e.description().find("hunter2"), std::string::npos);
        const std::string named = engine() == Engine::SQLite ? "x.db" : "halvoran_no_such_database";
        EXPECT_NE(e.description().find(named), std::string::npos) << e.description();
    }
    // The failed attempt must not leave a new file behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

HALVORAN_ON_EVERY_ENGINE(InitConnectionEngine);

}  // namespace
}  // namespace halvoran
