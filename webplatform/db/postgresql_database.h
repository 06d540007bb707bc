#pragma once
// The PostgreSQL back end through libpq: a pool of connections to one database that several
// platform servers may share. Transactions run at READ COMMITTED; the stores' statements are written
// so that this is enough (unique keys with ON CONFLICT, one statement per decision).

#include "sql_database.h"

namespace vilmora::webplatform::db {

// `uri` is a postgresql:// (or postgres://) URI as libpq takes it, e.g.
// "postgresql://vilmora@db.example/vilmora" or "postgresql:///vilmora?host=/run/postgresql".
platform::Result<std::unique_ptr<SqlDatabase>> openPostgresql(std::string_view uri);

} // namespace vilmora::webplatform::db
