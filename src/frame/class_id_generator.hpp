// Instance numbers: one counter per thread, growing by one, never reset or reused.
#pragma once

#include <cstdint>

namespace halvoran::modClassIDGenerator {

// The next number of the calling thread; fails with an overflow at 2147483647.
int32_t NextClassID();

// For tests: the calling thread's counter as it stands, and a way to move it.
int32_t currentForTesting();
void setForTesting(int32_t value);

}  // namespace halvoran::modClassIDGenerator
