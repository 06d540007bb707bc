/*
 * Passes loading and saving on to the bound save system, and copies the fields over only when a
 * record was loaded.
 */
#include "content/player.h"

#include "content/save_system.h"

namespace vilmora {

PlayerFileState Player::LoadPlayer()
{
    const PlayerLoad stored = m_saves->LoadPlayer();
    if (stored)
        assign(stored.data);
    return stored.state;
}

platform::Result<void> Player::SavePlayer() const { return m_saves->SavePlayer(*this); }

} // namespace vilmora
