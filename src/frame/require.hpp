// Using an object reference that the caller may have emptied.
#pragma once

#include <memory>
#include <string>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

namespace halvoran::frame {

// The object itself, or an error naming the empty reference.
template <class T>
T& require(const std::shared_ptr<T>& object, const char* what) {
    if (!object)
        throw Error(errc::NullReference, what,
                    std::string("Object variable not set: ") + what + " holds no object");
    return *object;
}

}  // namespace halvoran::frame
