// A folder for the files of one test, under HALVORAN_TEST_TMP when set, removed afterwards.
#pragma once

#include <filesystem>

namespace halvoran::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace halvoran::testing
