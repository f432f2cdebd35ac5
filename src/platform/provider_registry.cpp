// The providers by name. Built-in engines are always there; tests and tools may add their own.
#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include <halvoran/platform/error.hpp>
#include <halvoran/platform/error_numbers.hpp>
#include <halvoran/platform/provider.hpp>

#include "platform/ascii_case.hpp"
#include "platform/providers/sqlite/sqlite_provider.hpp"
#ifdef HALVORAN_WITH_POSTGRESQL
#include "platform/providers/postgresql/postgresql_provider.hpp"
#endif

namespace halvoran::db {
namespace {

// The registry is process-wide configuration, guarded so that threads may open sessions.
struct Registry {
    std::mutex mutex;
    // Keys are stored in lower case, and after construction each access holds the mutex.
    std::map<std::string, ProviderFactory> factories;

    Registry() {
        factories["sqlite"] = [](const ConnectionString& c) { return openSqliteSession(c); };
#ifdef HALVORAN_WITH_POSTGRESQL
        factories["postgresql"] = [](const ConnectionString& c) {
            return openPostgresqlSession(c);
        };
#endif
    }
};

Registry& registry() {
    // Built on the first call, which the language makes thread-safe, so the built-in engines are
    // present before any lookup or registration.
    static Registry instance;
    return instance;
}

}  // namespace

void registerProvider(const std::string& name, ProviderFactory factory) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Assignment replaces an earlier factory of the same name, a built-in one included; "SQLite"
    // and "sqlite" share one entry.
    r.factories[detail::lowerAscii(name)] = std::move(factory);
}

void unregisterProvider(const std::string& name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // An unknown name is ignored.
    r.factories.erase(detail::lowerAscii(name));
}

std::unique_ptr<Session> openSession(const ConnectionString& connection) {
    const auto name = connection.get("Provider", "SQLite");
    ProviderFactory factory;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        const auto it = r.factories.find(detail::lowerAscii(name));
        if (it == r.factories.end())
            throw Error(errc::ProviderNotFound, "Connection",
                        "Provider cannot be found: \"" + name + "\" is not a registered provider");
        // The factory is copied so that it outlives the lock and stays callable if another thread
        // unregisters the name.
        factory = it->second;
    }
    // Called without the lock, so a slow connection does not hold up other threads and a factory
    // may use the registry itself without deadlock.
    return factory(connection);
}

}  // namespace halvoran::db
