// The embedded engine's entry in the provider registry.
#include "platform/providers/sqlite/sqlite_provider.hpp"

namespace halvoran::db {

void registerSqliteProvider() {
    registerProvider("SQLite", &openSqliteSession);
}

}  // namespace halvoran::db
