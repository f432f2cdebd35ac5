// The user who transmitted the claim of an admission.
#pragma once

#include <halvoran/parties/recorded_user.hpp>

namespace halvoran {

class TransUser final : public RecordedUser {
public:
    const char* className() const override { return "TransUser"; }
};

}  // namespace halvoran
