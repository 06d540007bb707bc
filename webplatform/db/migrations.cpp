/*
 * Brings a database's schema forward through numbered steps, each holding SQL text for SQLite and
 * for PostgreSQL and, where needed, a function. The runner first makes sure the ledger table
 * schema_migrations exists, in a transaction of its own, then compares the ledger with the steps
 * and runs the absent ones in number order. Those steps and their ledger rows share one
 * transaction, so a failure leaves neither half a schema nor a false record. Order matters: step 2
 * inserts old forms without a start stamp, and step 3 then adds that column and fills it.
 */
#include "migrations.h"

#include "received_store.h"
#include "editor/editor_migrations.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace vilmora::webplatform::db {

namespace {

// Databases of versions before numbered steps already hold these tables; IF NOT EXISTS adopts them.
constexpr std::string_view kRecordsSqlite = R"sql(
CREATE TABLE IF NOT EXISTS games (
    id INTEGER PRIMARY KEY,
    private INTEGER NOT NULL,
    code TEXT,
    versao_n INTEGER NOT NULL,
    tamanhoMB REAL NOT NULL,
    folder TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS private_codes (
    code TEXT PRIMARY KEY,
    game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS received_forms (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    path TEXT NOT NULL,
    received_at TEXT NOT NULL,
    jogo_id INTEGER
);
CREATE TABLE IF NOT EXISTS received_fields (
    form_id INTEGER NOT NULL REFERENCES received_forms(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (form_id, position)
);
CREATE INDEX IF NOT EXISTS received_forms_by_game ON received_forms (jogo_id, id);
)sql";

// Unlike the SQLite text there is no IF NOT EXISTS here, so a table of the same name already
// present makes step 1 fail instead of being adopted. Ids are BIGINT because INTEGER has only 32
// bits in PostgreSQL.
constexpr std::string_view kRecordsPostgresql = R"sql(
CREATE TABLE games (
    id BIGINT PRIMARY KEY,
    private INTEGER NOT NULL,
    code TEXT,
    versao_n BIGINT NOT NULL,
    tamanhoMB DOUBLE PRECISION NOT NULL,
    folder TEXT NOT NULL
);
CREATE TABLE private_codes (
    code TEXT PRIMARY KEY,
    game_id BIGINT NOT NULL REFERENCES games(id) ON DELETE CASCADE
);
CREATE TABLE received_forms (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    path TEXT NOT NULL,
    received_at TEXT NOT NULL,
    jogo_id BIGINT
);
CREATE TABLE received_fields (
    form_id BIGINT NOT NULL REFERENCES received_forms(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (form_id, position)
);
CREATE INDEX received_forms_by_game ON received_forms (jogo_id, id);
)sql";

// A form that carries its game's start stamp (the result file's name, "labeljson") is kept once per
// form, game and stamp. Copies received before the key existed stay, with only the first one keyed.
constexpr std::string_view kOncePerStartStamp = R"sql(
ALTER TABLE received_forms ADD COLUMN start_stamp TEXT;
UPDATE received_forms SET start_stamp = (
    SELECT substr(value, 1, 12) FROM received_fields
    WHERE received_fields.form_id = received_forms.id AND received_fields.name = 'labeljson');
UPDATE received_forms SET start_stamp = NULL
WHERE start_stamp IS NOT NULL AND EXISTS (
    SELECT 1 FROM received_forms AS earlier
    WHERE earlier.path = received_forms.path AND earlier.jogo_id = received_forms.jogo_id
      AND earlier.start_stamp = received_forms.start_stamp AND earlier.id < received_forms.id);
CREATE UNIQUE INDEX received_forms_once ON received_forms (path, jogo_id, start_stamp);
)sql";

// The ledger can't be a numbered step itself, since it must exist before the runner can ask which
// steps are done. Its primary key makes recording the same number twice an error.
constexpr std::string_view kLedger = R"sql(
CREATE TABLE IF NOT EXISTS schema_migrations (
    number INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    applied_at TEXT NOT NULL
)
)sql";

// Gives times such as "1970-01-01T00:00:00Z" for second 0. The fixed width and the order from year
// to second make these texts sort by time. gmtime_r fills a local struct, so threads share no
// buffer.
std::string utcNow()
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace

// The list is built once, on the first call, and later calls return the same object. A number
// identifies its step in the ledger of every database that has run it, so renumbering a step would
// make it run again there.
const std::vector<Migration>& migrations()
{
    static const std::vector<Migration> steps = {
        {1, "catalogue, private codes and received forms", kRecordsSqlite, kRecordsPostgresql},
        {2, "forms of the fixed-column tables move into the received forms", "", "", moveEarlierForms},
        {3, "forms with a start stamp kept once per game and stamp", kOncePerStartStamp, kOncePerStartStamp},
        {20, "editor accounts", editor::schema::kAccountsSqlite, editor::schema::kAccountsPostgresql},
        {21, "editor sessions", editor::schema::kSessions, editor::schema::kSessions},
        {22, "failed editor logins", editor::schema::kLoginFailures, editor::schema::kLoginFailures},
        {23, "failed editor logins by key and time", editor::schema::kLoginFailuresIndex, editor::schema::kLoginFailuresIndex},
        {24, "editor games", editor::schema::kGames, editor::schema::kGames},
        {25, "editor media", editor::schema::kMedia, editor::schema::kMedia},
        {26, "published versions of editor games", editor::schema::kVersions, editor::schema::kVersions},
        {27, "one-time passwords of editor accounts", editor::schema::kOneTimePasswords, editor::schema::kOneTimePasswords},
    };
    return steps;
}

// Doesn't create the ledger: on a database without schema_migrations the query fails and the error
// is returned. The list is cleared inside the transaction because the work may be called again
// after contention.
platform::Result<std::vector<int>> appliedMigrations(SqlDatabase& database)
{
    std::vector<int> numbers;
    VILMORA_TRY(database.transaction([&](Session& session) -> platform::Result<void> {
        numbers.clear();
        for (const auto& row : VILMORA_TRY(session.query("SELECT number FROM schema_migrations ORDER BY number")))
            numbers.push_back(static_cast<int>(toInteger(row.at(0))));
        return platform::success();
    }));
    return numbers;
}

platform::Result<void> applyMigrations(SqlDatabase& database, const std::vector<Migration>& steps)
{
    const bool postgresql = database.kind() == "postgresql";
    // Two servers creating the ledger at the same moment clash in PostgreSQL's catalogue; the one
    // that loses finds the table there on its next attempt.
    platform::Result<void> ledger;
    // Up to five attempts, with a pause that grows by 50 ms after each failure: 50 ms after the
    // first, 100 ms after the second. If none succeeds, the last error is returned and no step is
    // tried.
    for (int attempt = 0; attempt < 5; ++attempt) {
        ledger = database.transaction([](Session& session) { return session.script(kLedger); });
        if (ledger)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50 * (attempt + 1)));
    }
    VILMORA_TRY(ledger);

    // Sorted on a copy, so callers may pass the steps in whatever order they like.
    std::vector<Migration> ordered = steps;
    std::sort(ordered.begin(), ordered.end(), [](const Migration& a, const Migration& b) { return a.number < b.number; });
    return database.transaction([&](Session& session) -> platform::Result<void> {
        // SQLite's BEGIN IMMEDIATE already excludes other writers; PostgreSQL needs the ledger locked
        // so that a second server waits and then finds the steps done.
        if (postgresql)
            VILMORA_TRY(session.script("LOCK TABLE schema_migrations IN EXCLUSIVE MODE"));
        // Read after the lock and inside the transaction, so it includes steps another server
        // committed while this one waited. Being local to the work, it also starts empty on a
        // retry.
        std::vector<int> done;
        for (const auto& row : VILMORA_TRY(session.query("SELECT number FROM schema_migrations")))
            done.push_back(static_cast<int>(toInteger(row.at(0))));
        // Steps are matched by number, not against the highest one done: with 1, 2, 3 and 20
        // recorded, a new step 4 would still run. Two steps sharing a number would both run, and
        // the second ledger insert would then fail and undo the whole transaction.
        for (const auto& step : ordered) {
            if (std::find(done.begin(), done.end(), step.number) != done.end())
                continue;
            const auto text = postgresql ? step.postgresql : step.sqlite;
            if (!text.empty()) {
                if (auto applied = session.script(text); !applied)
                    return platform::Error{"migration " + std::to_string(step.number) + ": " + applied.message()};
            }
            // Runs after the step's text, so the function can rely on tables that text has just
            // created. It gets the same session, and its changes are undone with the rest on
            // failure.
            if (step.code) {
                if (auto applied = step.code(session, database.kind()); !applied)
                    return platform::Error{"migration " + std::to_string(step.number) + ": " + applied.message()};
            }
            VILMORA_TRY(session.execute("INSERT INTO schema_migrations (number, name, applied_at) VALUES ($1, $2, $3)",
                {number(step.number), std::string(step.name), utcNow()}));
        }
        return platform::success();
    });
}

} // namespace vilmora::webplatform::db
