#pragma once
// PlayerData: the eight fields of the player record as stored in "player.fun"; Player: the same
// record bound to its save system. Every change loads a fresh Player, changes it and saves it at once.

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

// What became of an attempt to read "player.fun".
enum class PlayerFileState {
    Loaded,
    Missing,    // no file: a first launch
    Unreadable, // the file is there but could not be read (an I/O error): it may hold real scores
    Corrupt,    // read, but not a PlayerData: kept aside as "player.fun.bad"
};

// The outcome of SaveSystem::LoadPlayer: the stored record, or why there is none.
struct [[nodiscard]] PlayerLoad {
    PlayerFileState state = PlayerFileState::Missing;
    PlayerData data;     // the stored record when Loaded, else the defaults
    std::string message; // why, when not Loaded

    bool loaded() const { return state == PlayerFileState::Loaded; }
    explicit operator bool() const { return loaded(); }
    bool has_value() const { return loaded(); }
    const PlayerData& operator*() const { return data; }
    const PlayerData* operator->() const { return &data; }
};

// The stored fields, bound to the save system that loads and saves them.
class Player : public PlayerData {
public:
    // The record stays bound to `saves`, which must outlive it.
    explicit Player(SaveSystem& saves) : m_saves(&saves) {}

    // Copies the eight fields of the stored record into this one; when there is none the fields keep
    // their values. A reader may ignore the outcome; a change goes through SaveSystem::UpdatePlayer,
    // which never saves over a record it could not read.
    PlayerFileState LoadPlayer();
    // Writes this record to "player.fun", replacing what was there.
    platform::Result<void> SavePlayer() const;

    PlayerData toData() const { return *this; }
    void assign(const PlayerData& data) { static_cast<PlayerData&>(*this) = data; }

private:
    SaveSystem* m_saves;
};

} // namespace vilmora
