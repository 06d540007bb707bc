#pragma once
// SaveSystem: reads and writes the player record in <data>/player.fun.

#include "content/player.h"
#include "platform/log.h"
#include "platform/result.h"
#include "platform/storage.h"

#include <functional>

namespace vilmora {

class SaveSystem {
public:
    // Both must outlive this object.
    SaveSystem(platform::Storage& storage, platform::Log& log) : m_storage(storage), m_log(log) {}

    bool hasFilePlayer() const;

    // Writes the player's eight fields, replacing the whole file (atomically).
    platform::Result<void> SavePlayer(const Player& player);

    // The stored record, or why there is none, each logged as an error: a missing file (with its full
    // path), an unreadable one (left in place), or a corrupt one, moved aside to "player.fun.bad"
    // (replacing an older one) so that fresh defaults can be saved without losing it.
    PlayerLoad LoadPlayer();

    // The one way to change the stored record: loads it, applies `change` and saves the result at once.
    // A missing or corrupt file starts from the defaults; a file that could not be read is never saved
    // over, since it may hold the player's scores: the refusal is logged and returned. A loaded record
    // that `change` leaves as it was is not written again. Answers the record as stored afterwards.
    platform::Result<PlayerData> UpdatePlayer(const std::function<void(Player&)>& change);

    // The launch's reading: LoadPlayer, and when the file is missing or corrupt the defaults are saved
    // in its place (a failure to save is logged). A missing file is a first launch, logged as such and
    // not as an error. An unreadable file is left as it is.
    PlayerLoad LoadOrCreatePlayer();

private:
    platform::Storage& m_storage;
    platform::Log& m_log;
};

} // namespace vilmora
