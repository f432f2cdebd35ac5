/*
 * Builds a call text piece by piece, from the procedure name through its arguments.
 */
#include "frame/call_text.hpp"

namespace halvoran::frame {

// O'Neil becomes 'O''Neil', and an empty value becomes ''.
std::string quoted(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '\'';
    for (char c : value) {
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

std::string backticked(std::string_view value) {
    std::string out(value);
    for (char& c : out)
        if (c == '\'') c = '`';
    return out;
}

CallText::CallText(std::string_view procedure) {
    text_.reserve(64);
    text_ += Catalog;
    text_ += "..";
    text_ += procedure;
}

// The first argument follows a blank and later ones a comma, as in Halvoran..P 'a',5, so this must
// run once before each argument.
void CallText::separator() {
    text_ += hasArguments_ ? ',' : ' ';
    hasArguments_ = true;
}

CallText& CallText::arg(std::string_view value) {
    separator();
    text_ += quoted(value);
    return *this;
}

CallText& CallText::bare(std::string_view value) {
    separator();
    text_ += value;
    return *this;
}

}  // namespace halvoran::frame
