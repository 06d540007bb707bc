#pragma once
// Player: the working copy of the player record; PlayerData: the same eight fields as stored in
// "player.fun". Every change loads a fresh Player, changes it and saves it at once.

#include "platform/result.h"

#include <string>
#include <string_view>

namespace vilmora {

class SaveSystem;

struct PlayerData {
    static constexpr std::string_view recordName = "PlayerData";

    std::string username = "marimbel";
    int lg = 0;
    int pontos_total = 0;
    int pontos_ra_total = 0;
    int resp_corretas_total = 0;
    int resp_erradas_total = 0;
    int tempo_minutos = 0; // whole minutes
    bool jogoincompleto = false;

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("username", s.username);
        v("lg", s.lg);
        v("pontos_total", s.pontos_total);
        v("pontos_ra_total", s.pontos_ra_total);
        v("resp_corretas_total", s.resp_corretas_total);
        v("resp_erradas_total", s.resp_erradas_total);
        v("tempo_minutos", s.tempo_minutos);
        v("jogoincompleto", s.jogoincompleto);
    }

    bool operator==(const PlayerData&) const = default;
};

class Player {
public:
    // The record stays bound to `saves`, which must outlive it.
    explicit Player(SaveSystem& saves) : m_saves(&saves) {}

    std::string username = "marimbel";
    int lg = 0;
    int pontos_total = 0;
    int pontos_ra_total = 0;
    int resp_corretas_total = 0;
    int resp_erradas_total = 0;
    int tempo_minutos = 0; // whole minutes
    bool jogoincompleto = false;

    // Copies the eight fields of the stored record into this one; false (fields unchanged) when
    // there is no readable record.
    bool LoadPlayer();
    // Writes this record to "player.fun", replacing what was there.
    platform::Result<void> SavePlayer() const;

    PlayerData toData() const;
    void assign(const PlayerData& data);

private:
    SaveSystem* m_saves;
};

} // namespace vilmora
