// The four ways a public member reports a failure; each member states its style in one line.
#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "frame/error_handling.hpp"

namespace halvoran::frame {

// Renumbering: any failure becomes the component's error 9999 with the member's source.
template <class F>
decltype(auto) renumbering(const std::string& source, F&& body) {
    try {
        return body();
    } catch (...) {
        modErrorHandling::RaiseError(modErrorHandling::UnknownError, source);
    }
}

// Relabelling: the failure keeps its number and description and takes the member's source,
// after the member's own clean-up.
template <class F, class C>
decltype(auto) relabelling(const std::string& source, F&& body, C&& cleanup) {
    try {
        return body();
    } catch (const Error& e) {
        cleanup();
        throw Error(e.number(), source, e.description());
    } catch (const std::exception& e) {
        cleanup();
        throw Error(errc::Unexpected, source, e.what());
    }
}

template <class F>
decltype(auto) relabelling(const std::string& source, F&& body) {
    return relabelling(source, std::forward<F>(body), [] {});
}

// Swallowing: a failure ends the member quietly; it returns the result it holds.
template <class R, class F>
R swallowing(R& result, F&& body) {
    try {
        body();
    } catch (...) {
    }
    return result;
}

// Source texts of the renumbering trap: "Class:Member Property Let" and so on.
inline std::string propertyLet(const char* cls, const char* member) {
    return std::string(cls) + ':' + member + " Property Let";
}
inline std::string propertyGet(const char* cls, const char* member) {
    return std::string(cls) + ':' + member + " Property Get";
}
inline std::string propertySet(const char* cls, const char* member) {
    return std::string(cls) + ':' + member + " Property Set";
}
inline std::string method(const char* cls, const char* member) {
    return std::string(cls) + ':' + member + " Method";
}

}  // namespace halvoran::frame

namespace halvoran::frame {

// A stored value read and written under the renumbering trap.
template <class T>
T trappedGet(const char* cls, const char* property, const T& field) {
    return renumbering(propertyGet(cls, property), [&]() -> T { return field; });
}
template <class T, class V>
void trappedLet(const char* cls, const char* property, T& field, V&& value) {
    renumbering(propertyLet(cls, property), [&] { field = std::forward<V>(value); });
}

}  // namespace halvoran::frame
