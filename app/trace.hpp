// --trace: every call text the library sends, one per line, as built. A provider registered
// under a private name wraps the real one; the user's connection string is routed through it.
#pragma once

#include <iosfwd>
#include <string>

namespace cli {

class Trace {
public:
    // Registers the tracing provider, which writes on `out`.
    explicit Trace(std::ostream& out);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // The connection string with Provider= naming the tracing provider and "Traced Provider"
    // keeping the real one. A text that does not parse is returned unchanged, so that the
    // library refuses it as it would without tracing.
    static std::string route(const std::string& connection);
};

}  // namespace cli
