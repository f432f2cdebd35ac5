// A property that every input must keep: when one does not, the input is a finding, and the
// target stops with the property's name so that libFuzzer saves the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace halvoran::fuzz {

inline void check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

}  // namespace halvoran::fuzz
