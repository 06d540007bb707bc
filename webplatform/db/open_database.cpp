/*
 * Picks the back end from the form of the location, opens it and brings its schema up to date
 * before handing it over, so a failed migration means the caller gets an error and no database.
 */
#include "migrations.h"
#include "postgresql_database.h"
#include "sqlite_database.h"

#include <charconv>

namespace vilmora::webplatform::db {

bool isPostgresqlLocation(std::string_view location)
{
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::int64_t toInteger(const Value& value)
{
    // NULL and numbers beyond 64 bits both come back as 0, so callers can't tell them from a
    // stored 0.
    if (!value)
        return 0;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    return error == std::errc() ? number : 0;
}

platform::Result<std::unique_ptr<SqlDatabase>> openDatabase(std::string_view location)
{
    auto database = VILMORA_TRY(isPostgresqlLocation(location) ? openPostgresql(location) : openSqlite(std::filesystem::path(location)));
    VILMORA_TRY(applyMigrations(*database, migrations()));
    return database;
}

} // namespace vilmora::webplatform::db
