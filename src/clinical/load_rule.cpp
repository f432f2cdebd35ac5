/*
 * Hands out the row numbers of a load.
 */
#include "clinical/load_rule.hpp"

#include <limits>
#include <string>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

namespace halvoran::clinical {

int16_t RowCounter::next() {
    // Testing before the increment leaves row_ at 32767 after the error, so a further call fails
    // again instead of wrapping.
    if (row_ == std::numeric_limits<int16_t>::max())
        throw Error(errc::Overflow, collection_,
                    std::string("Overflow: ") + collection_ +
                        " is loaded with a 16-bit row number, so it takes at most 32767 rows; "
                        "row 32768 was not added");
    return ++row_;
}

}  // namespace halvoran::clinical
