#pragma once
// SaveSystem: reads and writes the player record in <data>/player.fun.

#include "content/player.h"
#include "platform/log.h"
#include "platform/result.h"
#include "platform/storage.h"

#include <optional>

namespace vilmora {

class SaveSystem {
public:
    // Both must outlive this object.
    SaveSystem(platform::Storage& storage, platform::Log& log) : m_storage(storage), m_log(log) {}

    bool hasFilePlayer() const;

    // Writes the player's eight fields, replacing the whole file (atomically).
    platform::Result<void> SavePlayer(const Player& player);

    // The stored record, or none when the file is missing (logged as an error) or unreadable. An
    // unreadable file is logged and moved aside to "player.fun.bad" (replacing an older one), so the
    // caller may save fresh defaults without losing it.
    std::optional<PlayerData> LoadPlayer();

private:
    platform::Storage& m_storage;
    platform::Log& m_log;
};

} // namespace vilmora
