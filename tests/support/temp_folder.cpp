/*
 * Gives each object its own directory, named from the process id and a counter, and deletes it on
 * destruction.
 */
#include "support/temp_folder.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace halvoran::testing {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    const char* root = std::getenv("HALVORAN_TEST_TMP");
    const auto base = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
    path_ = base / ("halvoran-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports file errors here instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace halvoran::testing
