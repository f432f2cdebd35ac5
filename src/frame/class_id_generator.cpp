/*
 * Numbers instances from a counter that each thread keeps for itself, so two threads can hand out
 * equal numbers.
 */
#include "frame/class_id_generator.hpp"

#include <limits>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

namespace halvoran::modClassIDGenerator {
namespace {
thread_local int32_t counter = 0;
}

int32_t NextClassID() {
    // Checked first because incrementing the largest signed value is undefined behaviour.
    if (counter == std::numeric_limits<int32_t>::max())
        throw Error(errc::Overflow, "modClassIDGenerator",
                    "Overflow: this thread has used every instance number");
    return ++counter;
}

int32_t currentForTesting() {
    return counter;
}
void setForTesting(int32_t value) {
    counter = value;
}

}  // namespace halvoran::modClassIDGenerator
