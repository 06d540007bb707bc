/*
 * Keeps the game catalogue, the private codes and the received forms in one SQLite file. Opening
 * it creates the tables when absent, then moves rows of the two older form tables into the current
 * ones, so callers get a Database that already has the current layout. Queries with parameters or
 * rows go through a Statement, which binds values by position and holds on to a failure until
 * result() is asked. The public methods that touch the tables lock one mutex around the shared
 * connection, and multi-row writes run between BEGIN IMMEDIATE and COMMIT.
 */
#include "database.h"

#include <sqlite3.h>

#include <algorithm>

namespace vilmora::webplatform {

namespace {

constexpr const char* kSchema = R"sql(
PRAGMA foreign_keys = ON;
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

// One prepared statement; parameters are bound by position, starting at 1.
class Statement {
public:
    // A failed prepare leaves the statement null and sets the flag; the error then surfaces at
    // result(), so callers can chain binds without checking each one.
    Statement(sqlite3* db, const char* sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            m_failed = true;
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(std::string_view text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text before the call returns, so temporaries such
        // as the folder name in replaceCatalogue may be passed.
        track(sqlite3_bind_text(m_statement, ++m_index, text.data(), static_cast<int>(text.size()),
            SQLITE_TRANSIENT));
        return *this;
    }
    // Needed because a std::string converts equally well to a string_view and to an optional
    // string; without this overload such a call would be ambiguous.
    Statement& bind(const std::string& text) { return bind(std::string_view(text)); }
    Statement& bind(const std::optional<std::string>& text)
    {
        if (text)
            return bind(std::string_view(*text));
        // NULL still uses up a position, so the parameters after it keep their places.
        track(sqlite3_bind_null(m_statement, ++m_index));
        return *this;
    }
    Statement& bind(long long number)
    {
        track(sqlite3_bind_int64(m_statement, ++m_index, number));
        return *this;
    }
    Statement& bind(double number)
    {
        track(sqlite3_bind_double(m_statement, ++m_index, number));
        return *this;
    }

    // Steps once: true while a row is available, false when done or failed (see error()).
    bool step()
    {
        // A statement whose bind failed must not run, since SQLite treats an unbound parameter as
        // NULL and would store or match that instead.
        if (m_failed)
            return false;
        const int code = sqlite3_step(m_statement);
        if (code != SQLITE_ROW && code != SQLITE_DONE)
            m_failed = true;
        return code == SQLITE_ROW;
    }
    std::string text(int column) const
    {
        // The pointer is valid only until the next step, so the bytes are copied out; a NULL
        // column gives an empty string.
        const auto* bytes = sqlite3_column_text(m_statement, column);
        return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                           static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                     : std::string();
    }
    // Tells NULL from an empty string, which text() does not.
    std::optional<std::string> optionalText(int column) const
    {
        if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
            return std::nullopt;
        return text(column);
    }
    long long integer(int column) const { return sqlite3_column_int64(m_statement, column); }

    platform::Result<void> finish()
    {
        while (step()) {
        }
        return result();
    }
    // step() returns false both at the end and on failure, so a reading loop must ask here
    // afterwards. The message is the connection's latest error, so ask before making other calls
    // on it.
    platform::Result<void> result() const
    {
        if (m_failed)
            return platform::Error{std::string("database: ") + sqlite3_errmsg(m_db)};
        return platform::success();
    }

private:
    void track(int code)
    {
        if (code != SQLITE_OK)
            m_failed = true;
    }

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    // Raised before each bind, so the first value goes to parameter 1.
    int m_index = 0;
    bool m_failed = false;
};

} // namespace

platform::Result<std::unique_ptr<Database>> Database::open(const std::filesystem::path& file)
{
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &handle,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // The object takes the handle before the code is checked, because SQLite usually supplies a
    // handle even when opening fails and it must still be closed. The constructor is private,
    // hence no make_unique.
    std::unique_ptr<Database> database(new Database(handle));
    if (code != SQLITE_OK)
        return platform::Error{"cannot open " + file.string() + ": " + sqlite3_errmsg(handle)};
    // Waits up to five seconds for a lock held by another connection before reporting the database
    // as busy.
    sqlite3_busy_timeout(handle, 5000);
    if (auto created = database->execute(kSchema); !created)
        return created.error();
    // Follows the schema, since the rows move into tables created there, and precedes handing out
    // the object, since this step takes no lock.
    if (auto moved = database->moveEarlierForms(); !moved)
        return moved.error();
    return database;
}

Database::Database(sqlite3* handle) : m_handle(handle) {}

Database::~Database()
{
    // sqlite3_close refuses a connection with unfinalised statements; here they are locals that
    // end within the method using them.
    sqlite3_close(m_handle);
}

platform::Result<void> Database::execute(const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_handle, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is allocated by SQLite, so it is copied before being freed.
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        return platform::Error{"database: " + text};
    }
    return platform::success();
}

// Deletes and inserts share one transaction: a repeated game id or private code breaks a primary
// key, the rollback runs, and the previous catalogue stays in place.
platform::Result<void> Database::replaceCatalogue(const std::vector<Game>& games)
{
    std::lock_guard lock(m_mutex);
    if (auto begun = execute("BEGIN IMMEDIATE; DELETE FROM private_codes; DELETE FROM games;"); !begun)
        return begun;
    for (const auto& game : games) {
        // Stays empty for a public game, which then gets a NULL code and no row in private_codes.
        std::optional<std::string> code;
        if (game.privado)
            code = game.codigo;
        Statement insertGame(m_handle,
            "INSERT INTO games (id, private, code, versao_n, tamanhoMB, folder) "
            "VALUES (?, ?, ?, ?, ?, ?)");
        // The casts choose between the integer and floating-point overloads; a plain int would fit
        // both equally and not compile.
        insertGame.bind(static_cast<long long>(game.id))
            .bind(static_cast<long long>(game.privado ? 1 : 0))
            .bind(code)
            .bind(static_cast<long long>(game.versao_n))
            .bind(game.tamanhoMB)
            .bind(std::string_view(game.folder.filename().string()));
        auto inserted = insertGame.finish();
        if (inserted && code) {
            Statement insertCode(m_handle, "INSERT INTO private_codes (code, game_id) VALUES (?, ?)");
            insertCode.bind(std::string_view(*code)).bind(static_cast<long long>(game.id));
            inserted = insertCode.finish();
        }
        if (!inserted) {
            (void)execute("ROLLBACK;");
            return inserted;
        }
    }
    return execute("COMMIT;");
}

// An unknown code is a success holding no id; result() separates that from a query that failed.
platform::Result<std::optional<int>> Database::privateGameId(std::string_view code)
{
    std::lock_guard lock(m_mutex);
    Statement query(m_handle, "SELECT game_id FROM private_codes WHERE code = ?");
    query.bind(code);
    std::optional<int> id;
    if (query.step())
        id = static_cast<int>(query.integer(0));
    if (auto done = query.result(); !done)
        return done.error();
    return id;
}

platform::Result<void> Database::saveForm(const ReceivedForm& form)
{
    std::lock_guard lock(m_mutex);
    if (auto begun = execute("BEGIN IMMEDIATE;"); !begun)
        return begun;
    // insertForm takes no lock itself: the mutex is not recursive and is already held here.
    auto saved = insertForm(form);
    if (!saved) {
        (void)execute("ROLLBACK;");
        return saved;
    }
    return execute("COMMIT;");
}

// Must run inside a transaction opened by the caller, who also rolls back on failure; otherwise a
// form could be left with only some of its fields.
platform::Result<void> Database::insertForm(const ReceivedForm& form)
{
    // The column is filled only from one to nine digits, so the value, at most 999999999, fits an
    // int and stoll cannot throw. Anything else leaves the column NULL, while the field itself is
    // still stored below as received.
    std::optional<long long> jogoId;
    if (const auto id = form.value("jogo_id"); id && !id->empty()
        && id->find_first_not_of("0123456789") == std::string::npos && id->size() < 10)
        jogoId = std::stoll(*id);

    Statement insertForm(m_handle, "INSERT INTO received_forms (path, received_at, jogo_id) VALUES (?, ?, ?)");
    insertForm.bind(form.path).bind(form.receivedAt);
    if (jogoId)
        insertForm.bind(*jogoId);
    else
        insertForm.bind(std::optional<std::string>());
    auto saved = insertForm.finish();
    // Read before the fields go in, because their inserts change the connection's last row id too.
    // If the form's insert failed, the loop does not run and the value goes unused.
    const long long formId = sqlite3_last_insert_rowid(m_handle);
    for (std::size_t position = 0; saved && position < form.fields.size(); ++position) {
        Statement insertField(m_handle,
            "INSERT INTO received_fields (form_id, position, name, value) VALUES (?, ?, ?, ?)");
        insertField.bind(formId)
            .bind(static_cast<long long>(position))
            .bind(form.fields[position].first)
            .bind(form.fields[position].second);
        saved = insertField.finish();
    }
    return saved;
}

// Earlier versions kept the two forms in tables of fixed columns, in the forms' own field order; their
// rows move into the received forms, oldest first, and the old tables go, all in one transaction.
platform::Result<void> Database::moveEarlierForms()
{
    const auto tableExists = [this](const char* name) {
        Statement exists(m_handle, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
        exists.bind(std::string_view(name));
        return exists.step() && exists.integer(0) > 0;
    };

    // The columns must follow the order of the select list after received_at, because values are
    // matched to names by position alone.
    struct OldTable {
        const char* name;
        const char* path;
        const char* select;
        std::vector<const char*> columns;
    };
    const OldTable tables[] = {
        {"statistics", "saveEstatistica",
            "SELECT received_at, jogo_id, pontos, pontos_ra, resp_corretas, resp_erradas, tempo, historico, labeljson "
            "FROM statistics ORDER BY id",
            {"jogo_id", "pontos", "pontos_ra", "resp_corretas", "resp_erradas", "tempo", "historico", "labeljson"}},
        {"sensor_logs", "saveSensorValores",
            "SELECT received_at, jogo_id, tipo, nome_sensor, textSensorData FROM sensor_logs ORDER BY id",
            {"jogo_id", "tipo", "nome_sensor", "textSensorData"}},
    };
    // The old rows are read completely before the transaction begins, and each query is finalised
    // at the end of its loop pass; DROP TABLE would fail with a read still open on the table.
    std::vector<ReceivedForm> forms;
    std::string drop;
    for (const auto& table : tables) {
        if (!tableExists(table.name))
            continue;
        drop += std::string("DROP TABLE ") + table.name + ";";
        Statement query(m_handle, table.select);
        while (query.step()) {
            ReceivedForm form{table.path, query.text(0), {}};
            // Column 0 is received_at, so name n belongs to column n + 1: for sensor_logs, "tipo"
            // is n = 1 and column 2. A NULL leaves the field out instead of storing an empty
            // value.
            for (std::size_t n = 0; n < table.columns.size(); ++n) {
                if (auto value = query.optionalText(int(n) + 1))
                    form.fields.emplace_back(table.columns[n], std::move(*value));
            }
            forms.push_back(std::move(form));
        }
        if (auto done = query.result(); !done)
            return done;
    }
    // Compares the stamps as text. Being stable, the sort keeps id order within a table for equal
    // stamps, and puts statistics before sensor logs. Insertion order then decides the new ids, by
    // which receivedForms sorts.
    std::stable_sort(forms.begin(), forms.end(),
        [](const ReceivedForm& a, const ReceivedForm& b) { return a.receivedAt < b.receivedAt; });

    // No old table was found, as on every open after a successful move.
    if (drop.empty())
        return platform::success();
    if (auto begun = execute("BEGIN IMMEDIATE;"); !begun)
        return begun;
    for (const auto& form : forms) {
        if (auto inserted = insertForm(form); !inserted) {
            (void)execute("ROLLBACK;");
            return inserted;
        }
    }
    if (auto dropped = execute(drop.c_str()); !dropped) {
        (void)execute("ROLLBACK;");
        return dropped;
    }
    return execute("COMMIT;");
}

platform::Result<std::vector<ReceivedForm>> Database::receivedForms(std::optional<int> jogoId)
{
    std::lock_guard lock(m_mutex);
    Statement query(m_handle,
        "SELECT f.id, f.path, f.received_at, d.name, d.value FROM received_forms f "
        "LEFT JOIN received_fields d ON d.form_id = f.id "
        "WHERE ? IS NULL OR f.jogo_id = ? ORDER BY f.id, d.position");
    // The filter has two placeholders, so the id is bound twice; two NULLs make the first test
    // true and let every form through.
    if (jogoId)
        query.bind(static_cast<long long>(*jogoId)).bind(static_cast<long long>(*jogoId));
    else
        query.bind(std::optional<std::string>()).bind(std::optional<std::string>());
    std::vector<ReceivedForm> forms;
    // Row ids here start at 1, so -1 makes the first row open a new form. Rows of one form are
    // adjacent thanks to the ORDER BY: ids 4, 4, 5 give two forms, the first with two fields.
    long long current = -1;
    while (query.step()) {
        if (query.integer(0) != current) {
            current = query.integer(0);
            forms.push_back({query.text(1), query.text(2), {}});
        }
        // A form without fields still yields one row from the LEFT JOIN, with a NULL name; it is
        // kept with an empty field list.
        if (auto name = query.optionalText(3))
            forms.back().fields.emplace_back(std::move(*name), query.text(4));
    }
    if (auto done = query.result(); !done)
        return done.error();
    return forms;
}

} // namespace vilmora::webplatform
