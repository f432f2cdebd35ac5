// The common base of the library's classes, so that objects made by identifier share a type.
#pragma once

namespace halvoran {

class Object {
public:
    virtual ~Object() = default;
    virtual const char* className() const = 0;
};

}  // namespace halvoran
