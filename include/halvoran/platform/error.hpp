// The one exception type of the library: a number, the source that raised it, a description.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace halvoran {

class Error : public std::runtime_error {
public:
    Error(int32_t number, std::string source, std::string description);

    int32_t number() const noexcept { return number_; }
    const std::string& source() const noexcept { return source_; }
    const std::string& description() const noexcept { return description_; }

private:
    int32_t number_;
    std::string source_;
    std::string description_;
};

}  // namespace halvoran
