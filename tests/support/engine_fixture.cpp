/*
 * Gives each test its own SQLite database file in a folder that lives as long as the fixture, with
 * closeAll called before and after the test body.
 */
#include "support/engine_fixture.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "frame/mod_halvoran.hpp"
#include "halvoran_database/reference_database.hpp"

namespace halvoran::testing {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    const char* root = std::getenv("HALVORAN_TEST_TMP");
    const auto base = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
    // The pid separates processes running side by side, the counter the folders within one:
    // halvoran-4321-1, then halvoran-4321-2.
    path_ = base / ("halvoran-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error_code, remove_all reports a failure without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string EngineTest::createDatabase(bool withSample, const std::string& name) {
    const auto file = folder_.path() / name;
    refdb::createSqliteDatabase(file.string(), withSample);
    return "Provider=SQLite;Data Source=" + file.string();
}

void EngineTest::SetUp() {
    modHalvoran::closeAll();
    connection_ = createDatabase(true);
}

void EngineTest::TearDown() { modHalvoran::closeAll(); }

}  // namespace halvoran::testing
