/*
 * Turns component error numbers into thrown errors.
 */
#include "frame/error_handling.hpp"

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

namespace halvoran::modErrorHandling {

std::string ErrorText(int32_t /*n*/) {
    return "An unknown error has occurred!";
}

void RaiseError(int32_t n, const std::string& source) {
    // At n = -0x40000 the sum is exactly -2147483648, the smallest int32_t; one less would not
    // fit.
    if (n < -0x40000)
        throw Error(errc::Overflow, "modErrorHandling",
                    "Overflow: component error " + std::to_string(n) + " has no error number");
    throw Error(ComponentBase + n, source, ErrorText(n));
}

}  // namespace halvoran::modErrorHandling
