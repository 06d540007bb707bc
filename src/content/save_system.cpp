/*
 * Keeps the player record on disk by joining the storage, the path helpers and the CBOR codec.
 * LoadPlayer sorts each failure into a state, and the other methods choose by that state whether
 * the file may be written. UpdatePlayer and LoadOrCreatePlayer both load first and save through
 * SavePlayer, and neither saves after an Unreadable result.
 */
#include "content/save_system.h"

#include "content/player_file.h"
#include "content/storage_paths.h"

#include <filesystem>
#include <system_error>

namespace vilmora {

bool SaveSystem::hasFilePlayer() const { return m_storage.exists(paths::playerFile(m_storage)); }

platform::Result<void> SaveSystem::SavePlayer(const Player& player)
{
    const auto file = paths::playerFile(m_storage);
    // The folder has to exist before the file can be written into it, and a failure here returns
    // before any write.
    VILMORA_TRY(m_storage.createDirectories(file.parent_path()));
    return m_storage.writeFile(file, encodePlayerData(player.toData()));
}

PlayerLoad SaveSystem::LoadPlayer()
{
    // Logs the reason and returns it with default data, so callers can use the data field whatever
    // the state.
    const auto failed = [this](PlayerFileState state, std::string message) {
        m_log.error(message);
        return PlayerLoad{state, {}, std::move(message)};
    };
    const auto file = paths::playerFile(m_storage);
    if (!m_storage.exists(file)) {
        // The full path, also when the data folder was given relative to the working folder.
        std::error_code code;
        // If the absolute path cannot be worked out, the message falls back to the path as it was
        // joined.
        const auto full = std::filesystem::absolute(file, code);
        return failed(PlayerFileState::Missing, "Save file not found in " + (code ? file : full).string());
    }
    const auto bytes = m_storage.readBytes(file);
    if (!bytes)
        return failed(PlayerFileState::Unreadable, "Cannot read the player record: " + bytes.message());
    auto data = decodePlayerData(*bytes);
    if (data)
        return PlayerLoad{PlayerFileState::Loaded, std::move(data).value(), {}};

    auto kept = file;
    kept += ".bad";
    // An older kept file is removed first, and the rename is tried only if that worked. The
    // message reports how it ended.
    auto moved = m_storage.removeAll(kept);
    if (moved)
        moved = m_storage.rename(file, kept);
    return failed(PlayerFileState::Corrupt,
                  "The player record in " + file.string() + " is not a PlayerData (" + data.message() + "); "
                      + (moved ? "kept as " + kept.string() : "could not keep it aside: " + moved.message()));
}

platform::Result<PlayerData> SaveSystem::UpdatePlayer(const std::function<void(Player&)>& change)
{
    const PlayerLoad stored = LoadPlayer();
    if (stored.state == PlayerFileState::Unreadable) {
        const std::string why = "The player record was not saved, so as not to replace a file that could not be "
                                "read (" + stored.message + ")";
        m_log.error(why);
        return platform::Error{why, platform::Error::Kind::Refused};
    }
    Player player(*this);
    // For a missing or corrupt file stored.data holds the defaults. Only the fields are copied, so
    // the player stays bound to this save system.
    player.assign(stored.data);
    if (change)
        change(player);
    // Equality alone is not enough: with a missing file and a change that does nothing, the data
    // equals the defaults but still has to be written.
    if (stored.loaded() && player.toData() == stored.data)
        return stored.data;
    if (auto saved = SavePlayer(player); !saved) {
        m_log.error("Could not save the player record: " + saved.message());
        return saved.error();
    }
    return player.toData();
}

PlayerLoad SaveSystem::LoadOrCreatePlayer()
{
    // A first launch has no record yet: that is no error, the defaults become the record.
    if (!hasFilePlayer()) {
        const auto file = paths::playerFile(m_storage);
        // Checking for the file beforehand keeps LoadPlayer from logging a first launch as an
        // error. The state returned is Missing even though the defaults have just been saved.
        if (auto saved = SavePlayer(Player(*this)); !saved)
            m_log.error("Could not save the player record: " + saved.message());
        else
            m_log.info("Player record created in " + file.string());
        return PlayerLoad{PlayerFileState::Missing, {}, {}};
    }
    PlayerLoad stored = LoadPlayer();
    // Missing can still occur here if the file disappears after the check above. The caller gets
    // the state from the load, not the result of this save.
    if (stored.state == PlayerFileState::Missing || stored.state == PlayerFileState::Corrupt) {
        if (auto saved = SavePlayer(Player(*this)); !saved)
            m_log.error("Could not save the player record: " + saved.message());
    }
    return stored;
}

} // namespace vilmora
