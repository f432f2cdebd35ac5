// The error numbers the library and its database clients raise (docs/errors.md lists them).
#pragma once

#include <cstdint>

namespace halvoran::errc {

// The component's own error: 0x80040000 + 9999, "An unknown error has occurred!".
inline constexpr int32_t Unknown = static_cast<int32_t>(0x8004270F);

// Value conversions and arithmetic.
inline constexpr int32_t Overflow = static_cast<int32_t>(0x800A0006);
inline constexpr int32_t TypeMismatch = static_cast<int32_t>(0x800A000D);
inline constexpr int32_t InvalidUseOfNull = static_cast<int32_t>(0x800A005E);

// Keyed collections.
inline constexpr int32_t InvalidArgument = static_cast<int32_t>(0x800A0005);
inline constexpr int32_t SubscriptOutOfRange = static_cast<int32_t>(0x800A0009);
inline constexpr int32_t DuplicateKey = static_cast<int32_t>(0x800A01C9);
inline constexpr int32_t NullReference = static_cast<int32_t>(0x800A005B);

// Data access: connections, result sets, commands.
inline constexpr int32_t BadConnectionString = static_cast<int32_t>(0x800A0BB9);
inline constexpr int32_t ColumnNotFound = static_cast<int32_t>(0x800A0CC1);
inline constexpr int32_t NoCurrentRow = static_cast<int32_t>(0x800A0BCD);
inline constexpr int32_t ObjectClosed = static_cast<int32_t>(0x800A0E78);
inline constexpr int32_t ObjectOpen = static_cast<int32_t>(0x800A0E79);
inline constexpr int32_t ProviderNotFound = static_cast<int32_t>(0x800A0E7A);
inline constexpr int32_t CallRefused = static_cast<int32_t>(0x80040E14);
inline constexpr int32_t ParameterTooLong = static_cast<int32_t>(0x80040E57);

// Database engines: the engine's own code and message are in the description.
inline constexpr int32_t EngineError = static_cast<int32_t>(0x80004005);
inline constexpr int32_t ProcedureNotFound = static_cast<int32_t>(0x80040E37);
inline constexpr int32_t ArgumentCount = static_cast<int32_t>(0x80040E10);
inline constexpr int32_t CatalogMismatch = static_cast<int32_t>(0x80040E4D);
inline constexpr int32_t ConnectionFailed = static_cast<int32_t>(0x80004006);
inline constexpr int32_t ConnectionLost = static_cast<int32_t>(0x80004007);
inline constexpr int32_t Timeout = static_cast<int32_t>(0x80040E31);

// A failure that is not a library error (out of memory, a standard-library exception).
inline constexpr int32_t Unexpected = static_cast<int32_t>(0x8000FFFF);

}  // namespace halvoran::errc

namespace halvoran::errc {
// Creating an object by identifier.
inline constexpr int32_t ClassNotRegistered = static_cast<int32_t>(0x80040154);
inline constexpr int32_t ClassNotCreatable = static_cast<int32_t>(0x80040111);
}  // namespace halvoran::errc
