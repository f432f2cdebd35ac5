// The base of every class that carries an instance number (ClassDebugID).
#pragma once

#include <cstdint>

#include <halvoran/platform/object.hpp>
#include <halvoran/platform/variant.hpp>

namespace halvoran {

class Numbered : public Object {
public:
    // The number this object got at creation, as a 32-bit integer.
    Variant ClassDebugID() const { return Variant(classId_); }

protected:
    // Takes the thread's next instance number before the derived class creates children.
    Numbered();

private:
    int32_t classId_;
};

}  // namespace halvoran
