// The user who marked the claim of an admission as claimed.
#pragma once

#include <halvoran/parties/recorded_user.hpp>

namespace halvoran {

class ClaimUser final : public RecordedUser {
public:
    const char* className() const override { return "ClaimUser"; }
};

}  // namespace halvoran
