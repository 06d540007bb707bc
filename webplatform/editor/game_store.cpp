/*
 * Keeps drafts, their media records and their published versions in the tables editor_games,
 * editor_media and editor_versions. Every method runs its SQL inside one transaction callback and
 * carries the answer out through a local variable the callback fills. A draft is created with
 * version 0 and edited in place; publishing adds a numbered row beside it and moves the draft's
 * version on. The catalogue is then built from the newest of those rows, joined with the draft for
 * its current code.
 */
#include "game_store.h"

#include <charconv>

namespace vilmora::webplatform::editor {

namespace {

using db::Row;
using db::Value;

// SQL NULL becomes 0, which also covers MAX(id) over an empty table. Text that is not a number
// makes std::stoll throw.
std::int64_t number(const Value& value)
{
    return value ? std::stoll(*value) : 0;
}

// draftOf reads these columns by position, so both must change together. The left join keeps a
// draft whose owner has no account row; its email is then empty.
constexpr std::string_view kDraftSelect =
    "SELECT g.id, g.owner_id, COALESCE(a.email, ''), g.document, g.privado, g.codigo, g.version "
    "FROM editor_games g LEFT JOIN editor_accounts a ON a.id = g.owner_id";

Draft draftOf(const Row& row)
{
    return {static_cast<int>(number(row[0])), number(row[1]), row[2].value_or(""), row[3].value_or(""),
        number(row[4]) != 0, row[5].value_or(""), static_cast<int>(number(row[6]))};
}

} // namespace

// Starts one above the larger of the highest stored id and `lowestId`: with 40 stored and a
// lowestId of 100 the first try is 101, with 130 stored it is 131.
platform::Result<int> GameStore::create(std::int64_t ownerId, int lowestId, const std::string& document)
{
    int id = 0;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        auto rows = VILMORA_TRY(session.query("SELECT MAX(id) FROM editor_games"));
        const auto highest = rows.empty() ? 0 : number(rows[0][0]);
        // Another server may take the same id at once: its row makes this insert do nothing, and
        // the next id is tried.
        for (id = static_cast<int>(std::max<std::int64_t>(highest, lowestId) + 1);; ++id) {
            auto made = VILMORA_TRY(session.query(
                "INSERT INTO editor_games (id, owner_id, document, privado, codigo, version) "
                "VALUES ($1, $2, $3, 0, '', 0) ON CONFLICT DO NOTHING RETURNING id",
                {std::to_string(id), std::to_string(ownerId), document}));
            // RETURNING yields a row only if the insert took place, so an empty answer means the
            // id was taken.
            if (!made.empty())
                return platform::success();
        }
    }));
    return id;
}

platform::Result<std::optional<Draft>> GameStore::find(int id)
{
    std::optional<Draft> found;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        auto rows = VILMORA_TRY(session.query(std::string(kDraftSelect) + " WHERE g.id = $1", {std::to_string(id)}));
        // Reset inside the callback, so that a callback run more than once can't leave an earlier
        // draft behind; list, media and published clear their vectors for the same reason.
        found.reset();
        if (!rows.empty())
            found = draftOf(rows[0]);
        return platform::success();
    }));
    return found;
}

platform::Result<std::vector<Draft>> GameStore::list(std::optional<std::int64_t> ownerId)
{
    std::vector<Draft> drafts;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        drafts.clear();
        auto rows = ownerId
            ? VILMORA_TRY(session.query(std::string(kDraftSelect) + " WHERE g.owner_id = $1 ORDER BY g.id DESC",
                {std::to_string(*ownerId)}))
            : VILMORA_TRY(session.query(std::string(kDraftSelect) + " ORDER BY g.id DESC"));
        for (const auto& row : rows)
            drafts.push_back(draftOf(row));
        return platform::success();
    }));
    return drafts;
}

// Changes the draft only: the published versions keep the info they were made with. An id that
// matches no row is not an error here, nor in setPrivacy.
platform::Result<void> GameStore::saveDocument(int id, const std::string& document)
{
    return m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        VILMORA_TRY(session.execute("UPDATE editor_games SET document = $1 WHERE id = $2", {document, std::to_string(id)}));
        return platform::success();
    });
}

// The two settings reach the catalogue differently: published() takes the code from the draft, so
// a new one shows at once, but privado from the version, so that waits for the next publication.
platform::Result<void> GameStore::setPrivacy(int id, bool privado, const std::string& codigo)
{
    return m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        VILMORA_TRY(session.execute("UPDATE editor_games SET privado = $1, codigo = $2 WHERE id = $3",
            {std::string(privado ? "1" : "0"), codigo, std::to_string(id)}));
        return platform::success();
    });
}

// Upper and lower case count as the same code, so "abc1" collides with "ABC1". `exceptId` lets a
// game keep its own code. An empty code would match the drafts without one, as create stores ''.
platform::Result<bool> GameStore::codeInUse(const std::string& codigo, int exceptId)
{
    bool used = false;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        auto rows = VILMORA_TRY(session.query("SELECT id FROM editor_games WHERE UPPER(codigo) = UPPER($1) AND id <> $2",
            {codigo, std::to_string(exceptId)}));
        used = !rows.empty();
        return platform::success();
    }));
    return used;
}

platform::Result<void> GameStore::addMedia(int id, const MediaFile& file)
{
    return m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        const std::vector<Value> key{std::to_string(id), file.name};
        // Deleting first makes a repeated upload replace its record, and for a new name it removes
        // nothing. Both statements share a transaction, so a failed insert does not lose the old
        // record.
        VILMORA_TRY(session.execute("DELETE FROM editor_media WHERE game_id = $1 AND name = $2", key));
        VILMORA_TRY(session.execute("INSERT INTO editor_media (game_id, name, kind, bytes) VALUES ($1, $2, $3, $4)",
            {std::to_string(id), file.name, file.kind, std::to_string(file.bytes)}));
        return platform::success();
    });
}

platform::Result<std::vector<MediaFile>> GameStore::media(int id)
{
    std::vector<MediaFile> files;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        files.clear();
        auto rows = VILMORA_TRY(session.query(
            "SELECT name, kind, bytes FROM editor_media WHERE game_id = $1 ORDER BY name", {std::to_string(id)}));
        for (const auto& row : rows)
            files.push_back({row[0].value_or(""), row[1].value_or(""), number(row[2])});
        return platform::success();
    }));
    return files;
}

// The number comes from the draft and the game from `id`; the gameId and version inside `version`
// are not read. A draft at version 0 publishes as 1, then as 2.
platform::Result<int> GameStore::publish(int id, const PublishedVersion& version)
{
    int next = 0;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        auto rows = VILMORA_TRY(session.query("SELECT version FROM editor_games WHERE id = $1", {std::to_string(id)}));
        // Checked before either write, so an unknown game leaves no version row behind.
        if (rows.empty())
            return platform::Error{"no game " + std::to_string(id)};
        next = static_cast<int>(number(rows[0][0])) + 1;
        VILMORA_TRY(session.execute(
            "INSERT INTO editor_versions (game_id, version, privado, codigo, info, tamanho_mb) "
            "VALUES ($1, $2, $3, $4, $5, $6)",
            {std::to_string(id), std::to_string(next), std::string(version.privado ? "1" : "0"), version.codigo,
                version.info, std::to_string(version.tamanhoMB)}));
        // Moves the draft on in the same transaction as the insert; if only one of them took
        // effect, the next publication would count from a wrong number.
        VILMORA_TRY(session.execute(
            "UPDATE editor_games SET version = $1 WHERE id = $2", {std::to_string(next), std::to_string(id)}));
        return platform::success();
    }));
    return next;
}

platform::Result<std::vector<PublishedVersion>> GameStore::published()
{
    std::vector<PublishedVersion> versions;
    VILMORA_TRY(m_database.transaction([&](db::Session& session) -> platform::Result<void> {
        versions.clear();
        // The subquery keeps one version for each game: of versions 1, 2 and 3 only 3 is returned.
        // The inner join leaves out versions whose draft no longer exists.
        auto rows = VILMORA_TRY(session.query(
            // The code is the draft's own, so that a new code replaces the old one at once.
            "SELECT v.game_id, v.version, v.privado, g.codigo, v.info, v.tamanho_mb FROM editor_versions v "
            "JOIN editor_games g ON g.id = v.game_id "
            "WHERE v.version = (SELECT MAX(w.version) FROM editor_versions w WHERE w.game_id = v.game_id) "
            "ORDER BY v.game_id"));
        for (const auto& row : rows) {
            // The order follows both the SELECT list and the fields of PublishedVersion.
            versions.push_back({static_cast<int>(number(row[0])), static_cast<int>(number(row[1])), number(row[2]) != 0,
                row[3].value_or(""), row[4].value_or(""), std::stod(row[5].value_or("0"))});
        }
        return platform::success();
    }));
    return versions;
}

platform::Result<std::vector<Game>> catalogueGames(GameStore& games)
{
    std::vector<Game> catalogue;
    for (const auto& version : VILMORA_TRY(games.published())) {
        Game game;
        game.id = version.gameId;
        game.privado = version.privado;
        game.codigo = version.codigo;
        game.versao_n = version.version;
        // Parsed without exceptions, so one malformed info gives a discarded value in its own
        // entry instead of stopping the whole catalogue.
        game.info = nlohmann::ordered_json::parse(version.info, nullptr, false);
        game.tamanhoMB = version.tamanhoMB;
        catalogue.push_back(std::move(game));
    }
    return catalogue;
}

} // namespace vilmora::webplatform::editor
