// The SQL files of database/, carried inside the binary.
#pragma once

#include <string_view>
#include <vector>

namespace halvoran::refdb {

struct EmbeddedFile {
    std::string_view path;  // relative to database/, e.g. "sqlite/schema/10_hospital.sql"
    std::string_view text;
};

// Every file, sorted by path.
const std::vector<EmbeddedFile>& embeddedFiles();

}  // namespace halvoran::refdb
