/*
 * Stores posted forms as one row in received_forms plus one row per field in received_fields, and
 * puts them together again on reading. Saving and the move from the old fixed-column tables share
 * one insert routine, which differs only in whether the start stamp is written. Duplicates are
 * decided by the database's unique index over path, game and stamp, not by a lookup beforehand, so
 * two servers saving the same form can't both succeed.
 */
#include "received_store.h"

#include <algorithm>

namespace vilmora::webplatform::db {

namespace {

Value gameIdOf(const ReceivedForm& form)
{
    const auto id = form.value("jogo_id");
    // At most 18 digits always fit in 64 bits, so std::stoll can't overflow. Converting back drops
    // leading zeros: "007" is kept as "7". Anything else, such as "-1" or "12a", becomes NULL,
    // while the field itself is still stored as posted.
    if (id && !id->empty() && id->size() <= 18 && id->find_first_not_of("0123456789") == std::string::npos)
        return std::to_string(std::stoll(*id));
    return std::nullopt;
}

// Forms moved by a migration that runs before the start stamp's column exists go in unkeyed; the
// migration that adds the key then keys them.
enum class Keyed { Yes, No };

// The caller's transaction holds both inserts, so if the fields fail the form's row goes too. A
// form without a stamp has NULL in the index, and NULLs don't clash there, so each copy of it is
// stored.
platform::Result<Saved> insertForm(Session& session, const ReceivedForm& form, Keyed keyed = Keyed::Yes)
{
    const auto inserted = VILMORA_TRY(keyed == Keyed::Yes
            ? session.query("INSERT INTO received_forms (path, received_at, jogo_id, start_stamp) "
                            "VALUES ($1, $2, CAST($3 AS BIGINT), $4) ON CONFLICT DO NOTHING RETURNING id",
                  {form.path, form.receivedAt, gameIdOf(form), startStamp(form)})
            : session.query("INSERT INTO received_forms (path, received_at, jogo_id) "
                            "VALUES ($1, $2, CAST($3 AS BIGINT)) RETURNING id",
                  {form.path, form.receivedAt, gameIdOf(form)}));
    // On a conflict nothing is inserted and RETURNING gives no row, which is how a repeat is
    // recognised.
    if (inserted.empty())
        return Saved::AlreadyStored;
    // Without fields the statement below would end after VALUES and be a syntax error.
    if (form.fields.empty())
        return Saved::Stored;
    const Value formId = inserted.at(0).at(0);
    std::string sql = "INSERT INTO received_fields (form_id, position, name, value) VALUES ";
    std::vector<Value> params{formId};
    // All fields go in one statement, with $1 as the shared form id. The first field starts at
    // base 1 and uses $2, $3 and $4; the second starts at base 4 and uses $5, $6 and $7.
    for (std::size_t position = 0; position < form.fields.size(); ++position) {
        const auto base = params.size();
        sql += (position ? ", " : "") + std::string("(CAST($1 AS BIGINT), CAST($") + std::to_string(base + 1)
            + " AS INTEGER), $" + std::to_string(base + 2) + ", $" + std::to_string(base + 3) + ")";
        params.push_back(number(static_cast<std::int64_t>(position)));
        params.push_back(form.fields[position].first);
        params.push_back(form.fields[position].second);
    }
    VILMORA_TRY(session.execute(sql, params));
    return Saved::Stored;
}

} // namespace

std::optional<std::string> startStamp(const ReceivedForm& form)
{
    const auto label = form.value("labeljson");
    // A shorter label yields no stamp; a label of 15 characters yields its first 12, the same cut
    // that migration step 3 makes in SQL.
    if (!label || label->size() < 12)
        return std::nullopt;
    return label->substr(0, 12);
}

platform::Result<Saved> ReceivedStore::save(const ReceivedForm& form)
{
    Saved saved = Saved::Stored;
    VILMORA_TRY(m_database.transaction([&](Session& session) -> platform::Result<void> {
        saved = VILMORA_TRY(insertForm(session, form));
        return platform::success();
    }));
    return saved;
}

platform::Result<std::vector<ReceivedForm>> ReceivedStore::forms(std::optional<std::int64_t> jogoId)
{
    std::vector<ReceivedForm> forms;
    const Value wanted = jogoId ? number(*jogoId) : Value();
    VILMORA_TRY(m_database.transaction([&](Session& session) -> platform::Result<void> {
        forms.clear();
        // A NULL parameter selects all forms. The LEFT JOIN keeps forms that have no fields, as
        // one row whose name is NULL.
        const auto rows = VILMORA_TRY(session.query(
            "SELECT f.id, f.path, f.received_at, d.name, d.value FROM received_forms f "
            "LEFT JOIN received_fields d ON d.form_id = f.id "
            "WHERE CAST($1 AS BIGINT) IS NULL OR f.jogo_id = CAST($1 AS BIGINT) ORDER BY f.id, d.position",
            {wanted}));
        Value current;
        for (const auto& row : rows) {
            // Relies on the order by form id: a change of id starts a new form. Rows (1, a), (1,
            // b), (2, NULL) give one form with two fields and one with none. Ids aren't NULL, so
            // the first row starts a form too.
            if (row.at(0) != current) {
                current = row.at(0);
                forms.push_back({row.at(1).value_or(""), row.at(2).value_or(""), {}});
            }
            if (row.at(3))
                forms.back().fields.emplace_back(*row.at(3), row.at(4).value_or(""));
        }
        return platform::success();
    }));
    return forms;
}

platform::Result<void> moveEarlierForms(Session& session, std::string_view kind)
{
    if (kind != "sqlite")
        return platform::success();
    struct OldTable {
        const char* name;
        const char* path;
        const char* select;
        // Must list the columns of `select` in the same order, leaving out received_at, which
        // comes first.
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
    std::vector<ReceivedForm> forms;
    for (const auto& table : tables) {
        const auto exists = VILMORA_TRY(session.query(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = $1", {std::string(table.name)}));
        if (toInteger(exists.at(0).at(0)) == 0)
            continue;
        for (const auto& row : VILMORA_TRY(session.query(table.select))) {
            ReceivedForm form{table.path, row.at(0).value_or(""), {}};
            for (std::size_t n = 0; n < table.columns.size(); ++n) {
                // Shifted by one to pass over received_at. A NULL column becomes an absent field,
                // not an empty one.
                if (const auto& value = row.at(n + 1))
                    form.fields.emplace_back(table.columns[n], *value);
            }
            forms.push_back(std::move(form));
        }
        // Runs in the migration's transaction, so if a later insert fails the old table and its
        // rows come back.
        VILMORA_TRY(session.script(std::string("DROP TABLE ") + table.name));
    }
    // Ids are given out in insertion order, so sorting the two tables' rows together by time makes
    // id order match age. Stable sorting keeps rows with equal times in the order they were read.
    std::stable_sort(forms.begin(), forms.end(),
        [](const ReceivedForm& a, const ReceivedForm& b) { return a.receivedAt < b.receivedAt; });
    for (const auto& form : forms)
        VILMORA_TRY(insertForm(session, form, Keyed::No));
    return platform::success();
}

} // namespace vilmora::webplatform::db
