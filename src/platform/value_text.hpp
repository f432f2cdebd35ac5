// Small text helpers shared by the value types: blank trimming and quoting a caller's text
// inside an error description.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace halvoran::detail {

inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The sign, whole digits and decimal digits of a decimal number at `at` ("-12.50"); `at`
// moves past them. Either digit run may be empty.
struct DecimalParts {
    bool negative = false;
    std::size_t unsignedStart = 0;  // where the digits begin, after the sign
    std::string_view whole, decimals;
};
inline DecimalParts scanDecimal(std::string_view body, std::size_t& at) {
    DecimalParts parts;
    if (at < body.size() && (body[at] == '+' || body[at] == '-')) {
        parts.negative = body[at] == '-';
        ++at;
    }
    parts.unsignedStart = at;
    const std::size_t wholeStart = at;
    while (at < body.size() && isDigit(body[at])) ++at;
    parts.whole = body.substr(wholeStart, at - wholeStart);
    if (at < body.size() && body[at] == '.') {
        const std::size_t decimalStart = ++at;
        while (at < body.size() && isDigit(body[at])) ++at;
        parts.decimals = body.substr(decimalStart, at - decimalStart);
    }
    return parts;
}

// The text between double quotes; a long text is cut (never inside a UTF-8 sequence) and
// ends with "...".
inline std::string quoted(std::string_view text) {
    constexpr std::size_t limit = 60;
    std::string out = "\"";
    if (text.size() <= limit) {
        out += text;
    } else {
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        out += text.substr(0, cut);
        out += "...";
    }
    out += '"';
    return out;
}

}  // namespace halvoran::detail
