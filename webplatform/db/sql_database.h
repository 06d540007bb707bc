#pragma once
// The platform's one interface to its records: SQL run in transactions on SQLite (one file, the
// default) or PostgreSQL (several servers sharing one database). Stores write portable SQL: `$1, $2,
// ...` placeholders, `CAST($1 AS BIGINT)` where a parameter's type is not clear from its place,
// `INSERT ... ON CONFLICT DO NOTHING` and `RETURNING`; only migrations differ per back end.

#include "platform/result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vilmora::webplatform::db {

using Value = std::optional<std::string>; // SQL NULL or text; numbers travel as decimal text
using Row = std::vector<Value>;

// One connection inside one open transaction.
class Session {
public:
    virtual ~Session() = default;
    virtual platform::Result<std::vector<Row>> query(std::string_view sql, const std::vector<Value>& params = {}) = 0;
    // Returns the number of rows changed.
    virtual platform::Result<std::int64_t> execute(std::string_view sql, const std::vector<Value>& params = {}) = 0;
    // Runs several statements without parameters (a migration's text).
    virtual platform::Result<void> script(std::string_view sql) = 0;
};

class SqlDatabase {
public:
    virtual ~SqlDatabase() = default;
    // Runs `work` in one transaction: committed when it returns success, rolled back otherwise;
    // retried (a bounded number of times) on a serialisation failure or a busy database, so `work`
    // must start from scratch each time it is called (clear what it collects). Safe from any thread.
    virtual platform::Result<void> transaction(const std::function<platform::Result<void>(Session&)>& work) = 0;
    virtual std::string_view kind() const = 0; // "sqlite" or "postgresql"
    // The database's own consistency check: "ok", or what it found.
    virtual platform::Result<std::string> integrityCheck() = 0;
};

// A numbered schema step, with the text for each back end (most steps are the same text twice), and
// optionally code run after the text in the same transaction (for moves SQL alone cannot express).
struct Migration {
    int number;
    std::string_view name;
    std::string_view sqlite;
    std::string_view postgresql;
    platform::Result<void> (*code)(Session&, std::string_view kind) = nullptr;
};

// Opens a path (SQLite) or a postgresql:// URI, and applies in one transaction every migration of
// `migrations()` that the database has not had yet (recorded in a schema_migrations table).
platform::Result<std::unique_ptr<SqlDatabase>> openDatabase(std::string_view location);

// Whether `location` names a PostgreSQL database rather than an SQLite file.
bool isPostgresqlLocation(std::string_view location);

// Decimal text of a number for a parameter, and a column's text back as a number (0 for NULL or junk).
inline Value number(std::int64_t value) { return std::to_string(value); }
std::int64_t toInteger(const Value& value);

} // namespace vilmora::webplatform::db
