// Building call texts: "Halvoran..Name", a blank, then 'literals' joined by commas.
#pragma once

#include <string>
#include <string_view>

namespace halvoran::frame {

inline constexpr std::string_view Catalog = "Halvoran";

// A literal between apostrophes, each apostrophe inside doubled.
std::string quoted(std::string_view value);
// Each apostrophe replaced by a backtick, for the posted names and addresses.
std::string backticked(std::string_view value);

class CallText {
public:
    explicit CallText(std::string_view procedure);
    CallText& arg(std::string_view value);   // quoted, apostrophes doubled
    CallText& bare(std::string_view value);  // as it stands (a number)
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }

private:
    void separator();
    std::string text_;
    bool hasArguments_ = false;
};

}  // namespace halvoran::frame
