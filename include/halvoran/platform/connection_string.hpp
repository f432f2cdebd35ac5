// A connection string: key=value pairs joined by ';', keys without regard to case, values
// optionally quoted. Never shows a password: redacted() is the only text form.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace halvoran::db {

class ConnectionString {
public:
    // Fails with errc::BadConnectionString on a malformed pair; the error never quotes values.
    static ConnectionString parse(const std::string& text);

    std::optional<std::string> get(const std::string& key) const;
    std::string get(const std::string& key, const std::string& fallback) const;
    void set(const std::string& key, const std::string& value);
    bool has(const std::string& key) const { return get(key).has_value(); }

    // The pairs, with the value of every secret key (Password, Pwd) replaced by "****".
    std::string redacted() const;
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }

    static bool isSecretKey(const std::string& key);

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

// The connection string's text with any password hidden, also when it does not parse.
std::string redactConnectionText(const std::string& text);

}  // namespace halvoran::db
