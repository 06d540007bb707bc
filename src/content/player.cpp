/*
 * Copies the player record between the live Player and its stored form, leaving file access to the
 * SaveSystem behind m_saves.
 */
#include "content/player.h"

#include "content/save_system.h"

namespace vilmora {

PlayerData Player::toData() const
{
    // Filled by position, so this order must match the fields of PlayerData; two swapped int
    // fields would still compile.
    return {username, lg, pontos_total, pontos_ra_total, resp_corretas_total, resp_erradas_total, tempo_minutos,
            jogoincompleto};
}

void Player::assign(const PlayerData& data)
{
    username = data.username;
    lg = data.lg;
    pontos_total = data.pontos_total;
    pontos_ra_total = data.pontos_ra_total;
    resp_corretas_total = data.resp_corretas_total;
    resp_erradas_total = data.resp_erradas_total;
    tempo_minutos = data.tempo_minutos;
    jogoincompleto = data.jogoincompleto;
}

PlayerFileState Player::LoadPlayer()
{
    const PlayerLoad stored = m_saves->LoadPlayer();
    if (stored)
        assign(stored.data);
    return stored.state;
}

platform::Result<void> Player::SavePlayer() const { return m_saves->SavePlayer(*this); }

} // namespace vilmora
