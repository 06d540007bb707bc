#pragma once
// The platform's schema as numbered steps, and the runner that brings a database forward.

#include "sql_database.h"

#include <vector>

namespace vilmora::webplatform::db {

// Every step, in number order. Numbers 1–19 are the platform's records of the app (catalogue, private
// codes, received forms); 20 and up the accounts, sessions and the editor's records.
const std::vector<Migration>& migrations();

// Applies, in one transaction, the steps of `steps` that `database` has not had, and records each in
// schema_migrations (number, name, applied_at). Several servers may start at once on one database.
platform::Result<void> applyMigrations(SqlDatabase& database, const std::vector<Migration>& steps);

// The numbers recorded in schema_migrations, in order.
platform::Result<std::vector<int>> appliedMigrations(SqlDatabase& database);

} // namespace vilmora::webplatform::db
