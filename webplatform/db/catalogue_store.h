#pragma once
// The games the platform offers and the codes of its private games.

#include "catalogue.h"
#include "sql_database.h"

#include <optional>
#include <string_view>

namespace vilmora::webplatform::db {

class CatalogueStore {
public:
    explicit CatalogueStore(SqlDatabase& database) : m_database(database) {}

    // Records the content folder's games (added, or brought up to date) with their private codes.
    // Several servers may do this at once on one database; games recorded otherwise are left alone.
    platform::Result<void> recordGames(const std::vector<Game>& games);

    // The id of the private game with this code, matched without regard to case.
    platform::Result<std::optional<int>> privateGameId(std::string_view code);

private:
    SqlDatabase& m_database;
};

// A private code as it is kept and looked up: ASCII letters in upper case.
std::string foldCode(std::string_view code);

} // namespace vilmora::webplatform::db
