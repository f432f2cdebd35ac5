// One run of the tool: the global options, the output streams, and the claim record whose
// InitConnection opened the one connection that every command of the run uses.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include <halvoran/claim/cls_halvoran.hpp>

#include "trace.hpp"

namespace cli {

inline constexpr const char* DefaultConnection = "Provider=SQLite;Data Source=claims.db";

struct GlobalOptions {
    std::string db = DefaultConnection;  // --db, else HALVORAN_DB
    bool dbGiven = false;                // --db is on the command line
    bool trace = false;
    bool json = false;
};

class Context {
public:
    Context(GlobalOptions options, std::ostream& out, std::ostream& err);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const GlobalOptions& options() const { return options_; }
    bool json() const { return options_.json; }
    std::ostream& out() const { return out_; }
    std::ostream& err() const { return err_; }

    // The record, connected on first use (InitConnection: the connection, the signatory and
    // the hospital).
    halvoran::clsHalvoran& record();
    // Opens another database for the rest of the run (the demo's own sample database).
    void connect(const std::string& connection);
    // Closes the connection (destroys the record).
    void disconnect() { record_.reset(); }

private:
    GlobalOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<Trace> trace_;  // outlives the record, whose connection it may serve
    std::unique_ptr<halvoran::clsHalvoran> record_;
};

}  // namespace cli
