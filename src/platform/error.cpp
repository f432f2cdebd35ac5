/*
 * Builds the library's exception; the base class copies the description for what() before
 * description_ takes it over.
 */
#include <halvoran/platform/error.hpp>

#include <utility>

namespace halvoran {

Error::Error(int32_t number, std::string source, std::string description)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

}  // namespace halvoran
