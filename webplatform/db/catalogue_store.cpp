/*
 * Stores the published games and answers which game a private code opens. recordGames updates or
 * inserts every game in one transaction, so a failure partway is not left half applied; games
 * absent from the list keep their rows. The games table keeps a code as written, while
 * private_codes holds it folded, and privateGameId folds its input the same way to find it.
 */
#include "catalogue_store.h"

#include <charconv>
#include <cstdio>

namespace vilmora::webplatform::db {

// Changes only ASCII a to z, byte by byte and whatever the locale: "ab-1é" becomes "AB-1é". Stored
// codes depend on this rule, so changing it would stop existing rows from matching.
std::string foldCode(std::string_view code)
{
    std::string folded(code);
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

platform::Result<void> CatalogueStore::recordGames(const std::vector<Game>& games)
{
    return m_database.transaction([&](Session& session) -> platform::Result<void> {
        for (const auto& game : games) {
            char size[32];
            // Sent as text with two decimals and cast in the statement: 12.346 is stored as 12.35.
            std::snprintf(size, sizeof size, "%.2f", game.tamanhoMB);
            const Value code = game.privado ? Value(game.codigo) : Value();
            VILMORA_TRY(session.execute(
                "INSERT INTO games (id, private, code, versao_n, tamanhoMB, folder) "
                "VALUES (CAST($1 AS BIGINT), CAST($2 AS INTEGER), $3, CAST($4 AS BIGINT), CAST($5 AS DOUBLE PRECISION), $6) "
                "ON CONFLICT (id) DO UPDATE SET private = excluded.private, code = excluded.code, "
                "versao_n = excluded.versao_n, tamanhoMB = excluded.tamanhoMB, folder = excluded.folder",
                {number(game.id), number(game.privado ? 1 : 0), code, number(game.versao_n), std::string(size),
                    game.folder.filename().string()}));
            // Clears the old code first, so a game that changed its code or became public is no
            // longer opened by it. The upsert below also lets codes move between games: if games 1
            // and 2 swap A and B, game 1 drops A and takes over B, then game 2 has no row left to
            // delete and inserts A.
            VILMORA_TRY(session.execute("DELETE FROM private_codes WHERE game_id = CAST($1 AS BIGINT)", {number(game.id)}));
            if (game.privado) {
                VILMORA_TRY(session.execute(
                    "INSERT INTO private_codes (code, game_id) VALUES ($1, CAST($2 AS BIGINT)) "
                    "ON CONFLICT (code) DO UPDATE SET game_id = excluded.game_id",
                    {foldCode(game.codigo), number(game.id)}));
            }
        }
        return platform::success();
    });
}

platform::Result<std::optional<int>> CatalogueStore::privateGameId(std::string_view code)
{
    std::optional<int> id;
    VILMORA_TRY(m_database.transaction([&](Session& session) -> platform::Result<void> {
        const auto rows = VILMORA_TRY(
            session.query("SELECT game_id FROM private_codes WHERE code = $1", {foldCode(code)}));
        // Clears any result of an earlier run, should the transaction body be run again. An
        // unknown code is a success with no id, not an error.
        id.reset();
        if (!rows.empty())
            id = static_cast<int>(toInteger(rows.at(0).at(0)));
        return platform::success();
    }));
    return id;
}

} // namespace vilmora::webplatform::db
