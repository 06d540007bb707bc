#pragma once
// The SQLite back end: one file, a few connections in WAL mode; writers take the file's write lock
// when their transaction begins (BEGIN IMMEDIATE), so a busy database is met at the start.

#include "sql_database.h"

#include <filesystem>

namespace vilmora::webplatform::db {

platform::Result<std::unique_ptr<SqlDatabase>> openSqlite(const std::filesystem::path& file);

} // namespace vilmora::webplatform::db
