// Creating the library's classes by class identifier or by "ClassHalvoran.<Name>".
#pragma once

#include <memory>
#include <string>

#include <halvoran/platform/object.hpp>

namespace halvoran {

// A new object of the class; fails for an unknown identifier and for the classes that only
// the library itself makes (Payment, DocAnesthesiologist).
std::shared_ptr<Object> createObject(const std::string& identifier);

template <class T>
std::shared_ptr<T> createObject(const std::string& identifier) {
    return std::dynamic_pointer_cast<T>(createObject(identifier));
}

}  // namespace halvoran
