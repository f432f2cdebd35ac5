// Raising errors in the component's own form: 0x80040000 + n, a source, a message.
#pragma once

#include <cstdint>
#include <string>

namespace halvoran::modErrorHandling {

inline constexpr int32_t ComponentBase = static_cast<int32_t>(0x80040000);
inline constexpr int32_t UnknownError = 9999;

// The message of component error n; the message table is empty, so always the unknown text.
std::string ErrorText(int32_t n);
// Raises 0x80040000 + n with the given source; an n below -0x40000 raises an overflow instead.
[[noreturn]] void RaiseError(int32_t n, const std::string& source);

}  // namespace halvoran::modErrorHandling
