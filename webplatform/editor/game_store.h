#pragma once
// The games teachers make: each draft with its owner, its privacy and code, and the versions
// published from it (the catalogue's entries for the app).

#include "catalogue.h"
#include "db/sql_database.h"
#include "platform/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vilmora::webplatform::editor {

struct Draft {
    int id = 0;
    std::int64_t ownerId = 0;
    std::string ownerEmail;
    std::string document; // {"info": ..., "marcadores": [...]} as JSON text
    bool privado = false;
    std::string codigo;   // the private game's code, empty while public
    int version = 0;      // of the last publication; 0 while never published
};

// One uploaded file of a game (the file itself lies in the game's media folder).
struct MediaFile {
    std::string name;
    std::string kind; // "imagem", "audio", "video"
    std::int64_t bytes = 0;
};

// One published version: what the catalogue offers for the game.
struct PublishedVersion {
    int gameId = 0;
    int version = 0;
    bool privado = false;
    std::string codigo;
    std::string info; // the infojogo.json inside the package
    double tamanhoMB = 0;
};

class GameStore {
public:
    explicit GameStore(db::SqlDatabase& database) : m_database(database) {}

    // A new draft with the next free id above `lowestId` (the catalogue's own games lie below).
    platform::Result<int> create(std::int64_t ownerId, int lowestId, const std::string& document);
    platform::Result<std::optional<Draft>> find(int id);
    // Every draft, or those of one owner; newest first.
    platform::Result<std::vector<Draft>> list(std::optional<std::int64_t> ownerId);
    platform::Result<void> saveDocument(int id, const std::string& document);
    platform::Result<void> setPrivacy(int id, bool privado, const std::string& codigo);
    // Whether a code is taken by another draft.
    platform::Result<bool> codeInUse(const std::string& codigo, int exceptId);

    // Records an upload, replacing one of the same name.
    platform::Result<void> addMedia(int id, const MediaFile& file);
    platform::Result<std::vector<MediaFile>> media(int id);

    // Records the next version of a game (its number is the draft's version + 1) and answers it.
    platform::Result<int> publish(int id, const PublishedVersion& version);
    // The latest version of every published game, with the draft's current code.
    platform::Result<std::vector<PublishedVersion>> published();

private:
    db::SqlDatabase& m_database;
};

// The latest published versions as the catalogue's games (their packages lie where publishing put them).
platform::Result<std::vector<Game>> catalogueGames(GameStore& games);

} // namespace vilmora::webplatform::editor
