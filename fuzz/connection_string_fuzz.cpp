// The connection-string parser. Any text: db::ConnectionString::parse accepts it or refuses it
// with BadConnectionString, and nothing it shows depends on a password: redacted(),
// redactConnectionText() and the refusal's description are the same whatever the value of a
// Password key. The same bytes also build a text around one quoted Password value, which is
// changed to prove that no form shows it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <halvoran/platform/connection_string.hpp>
#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "check.hpp"

namespace halvoran::fuzz {
namespace {

// What a text shows of itself: the redacted pairs, or the refusal, and the redacted text.
struct Shown {
    bool accepted = false;
    std::string text;          // redacted() or the refusal's description
    std::string redactedText;  // redactConnectionText()
    bool operator==(const Shown&) const = default;
};

Shown show(const std::string& text) {
    Shown shown;
    try {
        const auto parsed = db::ConnectionString::parse(text);
        shown.accepted = true;
        shown.text = parsed.redacted();
        for (const auto& [key, value] : parsed.pairs()) {
            check(!db::ConnectionString::isSecretKey(key) ||
                      shown.text.find(key + "=****") != std::string::npos,
                  "redacted() shows every password as ****");
        }
    } catch (const Error& e) {
        check(e.number() == errc::BadConnectionString,
              "a malformed connection string fails with BadConnectionString");
        shown.text = e.description();
    }
    shown.redactedText = db::redactConnectionText(text);
    return shown;
}

void anyText(const std::string& text) {
    const Shown shown = show(text);
    if (!shown.accepted) return;
    // The same pairs with every secret value changed must show the same.
    const auto parsed = db::ConnectionString::parse(text);
    auto changed = parsed;
    for (const auto& [key, value] : parsed.pairs()) {
        if (db::ConnectionString::isSecretKey(key)) changed.set(key, value + "changed");
        check(changed.get(key).has_value(), "every parsed key can be read back");
    }
    check(changed.redacted() == shown.text, "redacted() does not depend on a password");
}

std::string withoutQuotes(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '"' && c != '\'') out += c;
    return out;
}

std::string quotedValue(const std::string& value, char quote) {
    std::string out(1, quote);
    for (char c : value) {
        out += c;
        if (c == quote) out += c;
    }
    out += quote;
    return out;
}

void aroundAPassword(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const char quote = input.ConsumeBool() ? '"' : '\'';
    const std::string key = input.ConsumeBool() ? "Password" : "pwd";
    const std::string before = withoutQuotes(input.ConsumeRandomLengthString(64));
    const std::string after = withoutQuotes(input.ConsumeRandomLengthString(64));
    const std::string password = input.ConsumeRemainingBytesAsString();
    const auto text = [&](const std::string& value) {
        return before + ";" + key + "=" + quotedValue(value, quote) + ";" + after;
    };
    const Shown shown = show(text(password));
    check(shown == show(text(password + "x")) && shown == show(text("")),
          "no form of a connection string depends on its password");
}

}  // namespace
}  // namespace halvoran::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    halvoran::fuzz::anyText(std::string(reinterpret_cast<const char*>(data), size));
    halvoran::fuzz::aroundAPassword(data, size);
    return 0;
}
