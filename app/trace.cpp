/*
 * Places a logging session between the library and a real database provider. Trace registers a
 * provider, and route rewrites a connection string to select it while an extra key carries the
 * real provider's name. On opening, openTraced undoes that rewrite, logs the redacted string and
 * wraps the real session, which writes each call before forwarding it. The stream is held by
 * reference, so it must outlive the Trace and its sessions.
 */
#include "trace.hpp"

#include <cctype>
#include <memory>
#include <ostream>
#include <vector>

#include <halvoran/platform/connection_string.hpp>
#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>
#include <halvoran/platform/provider.hpp>

namespace cli {
namespace {

namespace db = halvoran::db;

constexpr const char* TraceProvider = "HalvoranTrace";
constexpr const char* TracedKey = "Traced Provider";
constexpr const char* DefaultProvider = "SQLite";

bool sameKey(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A literal of a procedure command's argument, as a call text writes it.
std::string quoted(const std::string& value) {
    // Doubling keeps an apostrophe inside the literal: O'Neil becomes 'O''Neil'.
    std::string out = "'";
    for (char c : value) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

// The text of a connection string whose every value is quoted.
std::string joined(const db::ConnectionString& connection) {
    // Quoting every value keeps a semicolon inside it from ending the pair; an inner double quote
    // is doubled.
    std::string out;
    for (const auto& [key, value] : connection.pairs()) {
        if (!out.empty()) out += ';';
        out += key + "=\"";
        for (char c : value) {
            out += c;
            if (c == '"') out += '"';
        }
        out += '"';
    }
    return out;
}

class TraceSession : public db::Session {
public:
    TraceSession(std::unique_ptr<db::Session> real, std::ostream& out)
        : real_(std::move(real)), out_(out) {}

    db::Table execute(const std::string& callText) override {
        // Written before forwarding, so a call that throws still appears in the trace.
        out_ << callText << '\n';
        return real_->execute(callText);
    }

    db::Table executeProcedure(const std::string& procedure,
                               const std::vector<db::NamedArgument>& arguments) override {
        std::string line = procedure;
        // Arguments a and b with values 1 and 2 follow the procedure name as a='1', b='2'.
        for (std::size_t i = 0; i < arguments.size(); ++i)
            line += (i == 0 ? " " : ", ") + arguments[i].name + "=" + quoted(arguments[i].value);
        out_ << line << '\n';
        return real_->executeProcedure(procedure, arguments);
    }

    void setCommandTimeout(int seconds) override { real_->setCommandTimeout(seconds); }

private:
    std::unique_ptr<db::Session> real_;
    std::ostream& out_;
};

std::unique_ptr<db::Session> openTraced(const db::ConnectionString& routed, std::ostream& out) {
    const std::string provider = routed.get(TracedKey, DefaultProvider);
    // Tracing the trace would lead openSession back here without end.
    if (sameKey(provider, TraceProvider))
        throw halvoran::Error(halvoran::errc::ProviderNotFound, "Connection",
                              "Provider cannot be found: the traced provider is the trace itself");
    db::ConnectionString real;
    for (const auto& [key, value] : routed.pairs()) {
        // The extra key is dropped and Provider gets its real name back, so the real provider sees
        // neither part of the rewrite.
        if (sameKey(key, TracedKey)) continue;
        real.set(key, sameKey(key, "Provider") ? provider : value);
    }
    // Uses redacted() because joined() would write every value in full.
    out << "-- open " << real.redacted() << '\n';
    return std::make_unique<TraceSession>(db::openSession(real), out);
}

}  // namespace

Trace::Trace(std::ostream& out) {
    db::registerProvider(TraceProvider, [&out](const db::ConnectionString& routed) {
        return openTraced(routed, out);
    });
}

Trace::~Trace() {
    db::unregisterProvider(TraceProvider);
}

std::string Trace::route(const std::string& connection) {
    db::ConnectionString parsed;
    try {
        parsed = db::ConnectionString::parse(connection);
    } catch (const halvoran::Error&) {
        return connection;
    }
    // The real name must be copied before the next line overwrites Provider.
    parsed.set(TracedKey, parsed.get("Provider", DefaultProvider));
    parsed.set("Provider", TraceProvider);
    return joined(parsed);
}

}  // namespace cli
