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
    if (auto made = m_storage.createDirectories(file.parent_path()); !made)
        return made;
    return m_storage.writeFile(file, encodePlayerData(player.toData()));
}

std::optional<PlayerData> SaveSystem::LoadPlayer()
{
    const auto file = paths::playerFile(m_storage);
    if (!m_storage.exists(file)) {
        // The full path, also when the data folder was given relative to the working folder.
        std::error_code code;
        const auto full = std::filesystem::absolute(file, code);
        m_log.error("Save file not found in " + (code ? file : full).string());
        return std::nullopt;
    }
    const auto bytes = m_storage.readBytes(file);
    if (!bytes) {
        m_log.error("Cannot read the player record: " + bytes.message());
        return std::nullopt;
    }
    auto data = decodePlayerData(*bytes);
    if (data)
        return std::move(data).value();

    auto kept = file;
    kept += ".bad";
    auto moved = m_storage.removeAll(kept);
    if (moved)
        moved = m_storage.rename(file, kept);
    m_log.error("The player record in " + file.string() + " is not a PlayerData (" + data.message() + "); "
                + (moved ? "kept as " + kept.string() : "could not keep it aside: " + moved.message()));
    return std::nullopt;
}

} // namespace vilmora
