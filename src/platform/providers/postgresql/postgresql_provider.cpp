// The database server's entry in the provider registry.
#include "platform/providers/postgresql/postgresql_provider.hpp"

namespace halvoran::db {

void registerPostgresqlProvider() {
    registerProvider("PostgreSQL", &openPostgresqlSession);
}

}  // namespace halvoran::db
