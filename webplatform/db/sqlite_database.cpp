/*
 * Runs the platform's SQL on one SQLite file, through a pool of connections that each have their
 * own handle. Statements with parameters are prepared, bound by the number in their $n names,
 * stepped to the end and finalized in one helper; scripts and the transaction commands go through
 * sqlite3_exec. Both ways mark the connection as contended when the file is busy or locked. Text
 * is the common form of values outside, so integers are recognised while binding and columns are
 * turned back into text while reading.
 */
#include "sqlite_database.h"

#include "transaction_runner.h"

#include <sqlite3.h>

#include <charconv>

namespace vilmora::webplatform::db {

namespace {

constexpr std::size_t kConnections = 8;
// How long SQLite itself waits for another connection's lock before a statement reports busy.
constexpr int kBusyMilliseconds = 2000;

bool isContention(int code)
{
    // The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// "$3" → 3; 0 for a parameter not written that way.
int parameterNumber(const char* name)
{
    if (name == nullptr || name[0] != '$')
        return 0;
    int number = 0;
    const std::string_view digits(name + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest of the name must be digits, so "$3a" gives 0 and the statement is refused.
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

// Canonical decimal integers are bound as integers, so that LIMIT and arithmetic take them.
bool isCanonicalInteger(std::string_view text, std::int64_t& value)
{
    // The longest 64-bit integer, "-9223372036854775808", has 20 characters. Printing the number
    // again and comparing keeps "007", "-0" and the like as text, since binding them as integers
    // would change what is stored.
    if (text.empty() || text.size() > 20)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::to_string(value) == text;
}

class SqliteConnection final : public PooledConnection {
public:
    explicit SqliteConnection(sqlite3* handle) : m_handle(handle) {}
    ~SqliteConnection() override { sqlite3_close_v2(m_handle); }

    platform::Result<std::vector<Row>> query(std::string_view sql, const std::vector<Value>& params) override
    {
        std::vector<Row> rows;
        VILMORA_TRY(run(sql, params, &rows));
        return rows;
    }

    platform::Result<std::int64_t> execute(std::string_view sql, const std::vector<Value>& params) override
    {
        VILMORA_TRY(run(sql, params, nullptr));
        return static_cast<std::int64_t>(sqlite3_changes64(m_handle));
    }

    platform::Result<void> script(std::string_view sql) override
    {
        const std::string text(sql);
        // SQLite allocates this message, so it is copied and then freed; freeing a null pointer
        // does nothing.
        char* message = nullptr;
        const int code = sqlite3_exec(m_handle, text.c_str(), nullptr, nullptr, &message);
        if (code == SQLITE_OK)
            return platform::success();
        std::string why = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        if (isContention(code))
            markContended();
        return platform::Error{"database: " + why};
    }

    // IMMEDIATE takes the write lock at the start, so a transaction that reads first and writes
    // later doesn't meet another writer halfway. The price is that transactions which only read
    // also queue for that lock.
    platform::Result<void> begin() override { return script("BEGIN IMMEDIATE"); }
    platform::Result<void> commit() override { return script("COMMIT"); }
    void rollback() override
    {
        // Some errors, a full disk for example, make SQLite roll back by itself. Autocommit is
        // then on again, and another ROLLBACK would be an error.
        if (!sqlite3_get_autocommit(m_handle))
            (void)sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    platform::Result<void> run(std::string_view sql, const std::vector<Value>& params, std::vector<Row>* rows)
    {
        sqlite3_stmt* statement = nullptr;
        // The length is passed, so the text needs no terminator. Only the first statement in it is
        // compiled; texts with several belong in script().
        int code = sqlite3_prepare_v2(m_handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
        if (code != SQLITE_OK)
            return failure(code, statement);
        const int count = sqlite3_bind_parameter_count(statement);
        // SQLite numbers its slots by first appearance, not by the digits in the name. In "VALUES
        // ($2, $1)" slot 1 is named "$2" and so takes params[1]. A name used twice has one slot
        // and is bound once.
        for (int index = 1; index <= count; ++index) {
            const int number = parameterNumber(sqlite3_bind_parameter_name(statement, index));
            if (number < 1 || static_cast<std::size_t>(number) > params.size()) {
                sqlite3_finalize(statement);
                return platform::Error{"database: parameter " + std::to_string(index) + " has no value"};
            }
            const Value& value = params[static_cast<std::size_t>(number - 1)];
            std::int64_t integer = 0;
            if (!value)
                code = sqlite3_bind_null(statement, index);
            else if (isCanonicalInteger(*value, integer))
                code = sqlite3_bind_int64(statement, index, integer);
            else
                code = sqlite3_bind_text64(statement, index, value->data(), value->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            if (code != SQLITE_OK)
                return failure(code, statement);
        }
        // Stepping goes on to the end even when no rows are wanted, because a statement with
        // RETURNING hands out its rows before it finishes.
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            if (!rows)
                continue;
            Row row;
            const int columns = sqlite3_column_count(statement);
            row.reserve(static_cast<std::size_t>(columns));
            for (int column = 0; column < columns; ++column) {
                // The type is asked before the text is fetched, since that may convert the column.
                // The byte count is read after the text, so that it measures the converted form.
                if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
                    row.emplace_back(std::nullopt);
                    continue;
                }
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
            }
            rows->push_back(std::move(row));
        }
        if (code != SQLITE_DONE)
            return failure(code, statement);
        sqlite3_finalize(statement);
        return platform::success();
    }

    platform::Error failure(int code, sqlite3_stmt* statement)
    {
        // Copied before the finalize, which may replace the handle's message. Finalizing a null
        // statement, as after a failed prepare, does nothing.
        std::string why = sqlite3_errmsg(m_handle);
        sqlite3_finalize(statement);
        if (isContention(code))
            markContended();
        return platform::Error{"database: " + why};
    }

    sqlite3* m_handle;
};

platform::Result<std::unique_ptr<SqliteConnection>> openConnection(const std::filesystem::path& file)
{
    sqlite3* handle = nullptr;
    // NOMUTEX turns off SQLite's own locking of the handle, so a connection must not be used by
    // two threads at once; the pool hands each one to a single thread at a time.
    const int code = sqlite3_open_v2(file.c_str(), &handle,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually gives a handle even when opening fails, and it must still be closed; wrapping
    // it first leaves that to the destructor.
    auto connection = std::make_unique<SqliteConnection>(handle);
    if (code != SQLITE_OK)
        return platform::Error{"cannot open " + file.string() + ": " + sqlite3_errmsg(handle)};
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    // WAL lets readers go on while one writer commits; FULL keeps every commit on disk.
    VILMORA_TRY(connection->script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"));
    return connection;
}

class SqliteDatabase final : public SqlDatabase {
public:
    explicit SqliteDatabase(const std::filesystem::path& file)
        : m_pool([file] { return openConnection(file); }, kConnections)
    {
    }

    platform::Result<void> transaction(const std::function<platform::Result<void>(Session&)>& work) override
    {
        return runTransaction(m_pool, work);
    }

    std::string_view kind() const override { return "sqlite"; }

    platform::Result<std::string> integrityCheck() override
    {
        std::string answer;
        VILMORA_TRY(transaction([&](Session& session) -> platform::Result<void> {
            // Emptied for each attempt, or a retry would append its findings to those of the one
            // before. Several findings are joined with "; ".
            answer.clear();
            for (const auto& row : VILMORA_TRY(session.query("PRAGMA integrity_check")))
                answer += (answer.empty() ? "" : "; ") + row.at(0).value_or("");
            return platform::success();
        }));
        return answer;
    }

private:
    ConnectionPool<SqliteConnection> m_pool;
};

} // namespace

platform::Result<std::unique_ptr<SqlDatabase>> openSqlite(const std::filesystem::path& file)
{
    auto database = std::make_unique<SqliteDatabase>(file);
    // The first connection is opened here so that a bad path is reported at once.
    VILMORA_TRY(database->transaction([](Session&) { return platform::success(); }));
    return std::unique_ptr<SqlDatabase>(std::move(database));
}

} // namespace vilmora::webplatform::db
