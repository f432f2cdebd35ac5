// The user who posted the claim of an admission.
#pragma once

#include <halvoran/parties/recorded_user.hpp>

namespace halvoran {

class PostUser final : public RecordedUser {
public:
    const char* className() const override { return "PostUser"; }
};

}  // namespace halvoran
