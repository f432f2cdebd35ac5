#include "context.hpp"

namespace cli {

Context::Context(GlobalOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {
    if (options_.trace) trace_ = std::make_unique<Trace>(err_);
}

Context::~Context() = default;

halvoran::clsHalvoran& Context::record() {
    if (!record_) connect(options_.db);
    return *record_;
}

void Context::connect(const std::string& connection) {
    // Destroying a record closes the thread's connection before the next one opens.
    record_.reset();
    auto record = std::make_unique<halvoran::clsHalvoran>();
    record->InitConnection(trace_ ? Trace::route(connection) : connection);
    record_ = std::move(record);
}

}  // namespace cli
