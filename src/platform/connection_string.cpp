/*
 * Reads text of the form `key=value;key=value` into an ordered list of pairs, and writes it back
 * with password values masked. Keys match without regard to ASCII letter case, and each key is
 * held once. Errors name the pair's number and at most its key, never its value, so a password
 * does not get into a message.
 */
#include <halvoran/platform/connection_string.hpp>

#include <algorithm>
#include <cctype>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>

#include "platform/ascii_case.hpp"

namespace halvoran::db {
namespace {

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

[[noreturn]] void malformed(size_t pairNumber, const std::string& why) {
    throw Error(errc::BadConnectionString, "Connection string",
                "Malformed connection string: pair " + std::to_string(pairNumber) + " " + why);
}

}  // namespace

bool ConnectionString::isSecretKey(const std::string& key) {
    const auto k = detail::lowerAscii(trim(key));
    return k == "password" || k == "pwd";
}

ConnectionString ConnectionString::parse(const std::string& text) {
    ConnectionString result;
    size_t pos = 0;
    size_t pairNumber = 0;
    while (pos < text.size()) {
        // Empty pairs count too: in `a=1;;b` the faulty pair is reported as number 3.
        ++pairNumber;
        const auto eq = text.find('=', pos);
        const auto semi = text.find(';', pos);
        // A semicolon before the next equals sign means that this pair has no equals sign of its
        // own.
        if (eq == std::string::npos || (semi != std::string::npos && semi < eq)) {
            const auto piece =
                trim(text.substr(pos, semi == std::string::npos ? std::string::npos : semi - pos));
            if (piece.empty()) {  // an empty pair (";;" or a trailing ';') is allowed
                pos = semi == std::string::npos ? text.size() : semi + 1;
                continue;
            }
            malformed(pairNumber, "has no '='");
        }
        const auto key = trim(text.substr(pos, eq - pos));
        if (key.empty()) malformed(pairNumber, "has no key before '='");
        size_t i = eq + 1;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::string value;
        if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
            const char quote = text[i++];
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == quote) {
                    // Inside quotes a doubled quote stands for one, and a semicolon is ordinary
                    // text. Only the quote character that opened the value can close it, so the
                    // other kind needs no doubling.
                    if (i + 1 < text.size() && text[i + 1] == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += text[i++];
            }
            if (!closed) malformed(pairNumber, "(" + key + ") has an unterminated quoted value");
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
            if (i < text.size() && text[i] != ';')
                malformed(pairNumber, "(" + key + ") has text after its quoted value");
            // Steps over the semicolon, or to the end of the text, which ends the loop.
            pos = i < text.size() ? i + 1 : text.size();
        } else {
            // The key ended at the first equals sign, so an unquoted value may hold more of them:
            // `A=b=c` gives the value `b=c`.
            const auto end = text.find(';', i);
            value = trim(text.substr(i, end == std::string::npos ? std::string::npos : end - i));
            pos = end == std::string::npos ? text.size() : end + 1;
        }
        result.set(key, value);
    }
    return result;
}

std::optional<std::string> ConnectionString::get(const std::string& key) const {
    const auto k = detail::lowerAscii(key);
    for (const auto& [name, value] : pairs_)
        if (detail::lowerAscii(name) == k) return value;
    return std::nullopt;
}

std::string ConnectionString::get(const std::string& key, const std::string& fallback) const {
    // The fallback serves only for a missing key; a key present with an empty value returns the
    // empty text.
    return get(key).value_or(fallback);
}

void ConnectionString::set(const std::string& key, const std::string& value) {
    const auto k = detail::lowerAscii(key);
    // A repeated key takes the last value but keeps its first position and spelling. This also
    // lets `Open` replace a user or password however the key was cased.
    for (auto& [name, v] : pairs_)
        if (detail::lowerAscii(name) == k) {
            v = value;
            return;
        }
    pairs_.emplace_back(key, value);
}

std::string ConnectionString::redacted() const {
    std::string out;
    for (const auto& [name, value] : pairs_) {
        if (!out.empty()) out += ';';
        out += name + '=' + (isSecretKey(name) ? std::string("****") : value);
    }
    return out;
}

std::string redactConnectionText(const std::string& text) {
    try {
        return ConnectionString::parse(text).redacted();
    } catch (const Error&) {
        // Unparseable: hide everything after any key that looks like a password.
        const auto l = detail::lowerAscii(text);
        // `npos` is the largest value, so `min` picks the earlier match, or `npos` if there is
        // none. Lowering keeps the length, so the offset fits the original text:
        // `Server=x;PWD='abc`, refused for its open quote, becomes `Server=x;****`.
        auto at = std::min(l.find("password"), l.find("pwd"));
        return at == std::string::npos ? text : text.substr(0, at) + "****";
    }
}

}  // namespace halvoran::db
