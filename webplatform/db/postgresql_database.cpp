/*
 * Runs the platform's SQL on PostgreSQL through libpq. A transaction goes through the shared
 * runner, which works on a pooled connection; statements with parameters pass through one helper
 * that sends them and checks the result, while scripts and the transaction commands go as plain
 * text. Both ways end in the same check, which turns a failure into an error and marks the
 * connection as contended for serialisation failures and deadlocks. A result that passes the check
 * belongs to the caller, who must clear it.
 */
#include "postgresql_database.h"

#include "transaction_runner.h"

#include <libpq-fe.h>

namespace vilmora::webplatform::db {

namespace {

// The pool's upper limit for this process; a further transaction waits until a connection is given
// back. Several servers on one database each have their own pool, so their limits add up against
// the server's.
constexpr std::size_t kConnections = 16;

// Serialisation failure, deadlock, and a unique or catalogue clash met by two servers creating the
// same thing at the same moment are worth another attempt.
bool isContention(std::string_view state)
{
    return state == "40001" || state == "40P01";
}

// Texts from libpq end in a line break; the first line says enough.
std::string firstLine(const char* text)
{
    std::string line = text ? text : "unknown error";
    if (const auto end = line.find('\n'); end != std::string::npos)
        line.resize(end);
    return line;
}

class PostgresqlConnection final : public PooledConnection {
public:
    // Takes ownership of the connection, even one that failed to connect: libpq requires PQfinish
    // for those too.
    explicit PostgresqlConnection(PGconn* connection) : m_connection(connection) {}
    ~PostgresqlConnection() override { PQfinish(m_connection); }

    platform::Result<std::vector<Row>> query(std::string_view sql, const std::vector<Value>& params) override
    {
        PGresult* result = VILMORA_TRY(run(sql, params));
        std::vector<Row> rows;
        const int count = PQntuples(result);
        const int columns = PQnfields(result);
        rows.reserve(static_cast<std::size_t>(count));
        for (int n = 0; n < count; ++n) {
            Row row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int column = 0; column < columns; ++column) {
                // NULL has to be asked for separately, because PQgetvalue returns an empty string
                // for it. The explicit length saves measuring the text again.
                if (PQgetisnull(result, n, column))
                    row.emplace_back(std::nullopt);
                else
                    row.emplace_back(std::string(PQgetvalue(result, n, column),
                        static_cast<std::size_t>(PQgetlength(result, n, column))));
            }
            rows.push_back(std::move(row));
        }
        PQclear(result);
        return rows;
    }

    platform::Result<std::int64_t> execute(std::string_view sql, const std::vector<Value>& params) override
    {
        PGresult* result = VILMORA_TRY(run(sql, params));
        // libpq gives the count as text, "3" after an UPDATE of three rows, and an empty text for
        // commands that have no count, which becomes 0. The text lives inside the result, so it is
        // copied before the clear.
        const std::string changed = PQcmdTuples(result);
        PQclear(result);
        return changed.empty() ? std::int64_t{0} : std::stoll(changed);
    }

    platform::Result<void> script(std::string_view sql) override
    {
        // Copied because PQexec needs a terminated string, which a string_view doesn't promise.
        // PQexec accepts several statements in one text, which PQexecParams refuses, so migrations
        // come through here.
        const std::string text(sql);
        PGresult* result = PQexec(m_connection, text.c_str());
        VILMORA_TRY(check(result));
        PQclear(result);
        return platform::success();
    }

    platform::Result<void> begin() override { return script("BEGIN"); }
    platform::Result<void> commit() override { return script("COMMIT"); }
    void rollback() override
    {
        // Outside a transaction a ROLLBACK would only draw a warning from the server, so an idle
        // connection is left alone.
        if (PQtransactionStatus(m_connection) != PQTRANS_IDLE)
            PQclear(PQexec(m_connection, "ROLLBACK"));
    }
    bool broken() const override { return PQstatus(m_connection) != CONNECTION_OK; }

private:
    platform::Result<PGresult*> run(std::string_view sql, const std::vector<Value>& params)
    {
        const std::string text(sql);
        // Holds pointers into `params`, which must outlive the call; a null pointer sends SQL
        // NULL. No parameter types are given, so the server infers them from the statement, which
        // is why stores write CAST where the place doesn't settle it. The final 0 asks for results
        // as text.
        std::vector<const char*> values;
        values.reserve(params.size());
        for (const auto& value : params)
            values.push_back(value ? value->c_str() : nullptr);
        PGresult* result = PQexecParams(m_connection, text.c_str(), static_cast<int>(values.size()), nullptr,
            values.data(), nullptr, nullptr, 0);
        VILMORA_TRY(check(result));
        return result;
    }

    // Takes the result; on failure it is cleared and the error returned.
    platform::Result<void> check(PGresult* result)
    {
        // A null result, as when libpq runs out of memory, counts as a fatal error here; the
        // message then comes from the connection instead. Message and state belong to the result,
        // so both are used before it is cleared.
        const auto status = PQresultStatus(result);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return platform::success();
        const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        if (state && isContention(state))
            markContended();
        std::string why = firstLine(result ? PQresultErrorMessage(result) : PQerrorMessage(m_connection));
        if (why.empty())
            why = firstLine(PQerrorMessage(m_connection));
        PQclear(result);
        return platform::Error{"database: " + why};
    }

    PGconn* m_connection;
};

class PostgresqlDatabase final : public SqlDatabase {
public:
    explicit PostgresqlDatabase(std::string uri)
        : m_pool(
            [uri]() -> platform::Result<std::unique_ptr<PostgresqlConnection>> {
                PGconn* raw = PQconnectdb(uri.c_str());
                // Wrapped before the status is tested, so the early return closes the failed
                // connection as well.
                auto connection = std::make_unique<PostgresqlConnection>(raw);
                if (PQstatus(raw) != CONNECTION_OK)
                    return platform::Error{"cannot connect to PostgreSQL: " + firstLine(PQerrorMessage(raw))};
                // Notices (e.g. "relation already exists, skipping") are not for the request log.
                PQsetNoticeProcessor(raw, [](void*, const char*) {}, nullptr);
                return connection;
            },
            kConnections)
    {
    }

    platform::Result<void> transaction(const std::function<platform::Result<void>(Session&)>& work) override
    {
        return runTransaction(m_pool, work);
    }

    std::string_view kind() const override { return "postgresql"; }

    // PostgreSQL checks its pages as it reads them; what is left to check is ours: every received
    // form's fields are whole (numbered from 0 without a gap).
    platform::Result<std::string> integrityCheck() override
    {
        std::string answer;
        VILMORA_TRY(transaction([&](Session& session) -> platform::Result<void> {
            // With n fields the positions must run from 0 to n - 1. Positions 0, 1, 3 give a
            // maximum of 3 against a count of 3 - 1 = 2, so that form is counted as broken.
            const auto rows = VILMORA_TRY(session.query(
                "SELECT count(*) FROM (SELECT form_id FROM received_fields GROUP BY form_id "
                "HAVING min(position) <> 0 OR max(position) <> count(*) - 1) AS broken"));
            const auto broken = toInteger(rows.at(0).at(0));
            answer = broken == 0 ? "ok" : std::to_string(broken) + " received forms with fields missing";
            return platform::success();
        }));
        return answer;
    }

private:
    ConnectionPool<PostgresqlConnection> m_pool;
};

} // namespace

platform::Result<std::unique_ptr<SqlDatabase>> openPostgresql(std::string_view uri)
{
    auto database = std::make_unique<PostgresqlDatabase>(std::string(uri));
    // An empty transaction makes the pool open its first connection, so a wrong URI or an
    // unreachable server is reported here and not at the first real use.
    VILMORA_TRY(database->transaction([](Session&) { return platform::success(); }));
    return std::unique_ptr<SqlDatabase>(std::move(database));
}

} // namespace vilmora::webplatform::db
