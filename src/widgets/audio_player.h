#pragma once
// Audio_player: the play and stop buttons of a sound slot. LoadAudio loads a file from the game's
// folder into the slot's audio output; exactly one of the two buttons shows while it is used.

#include "engine/behaviour.h"
#include "widgets/widget_platform.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioSource;
class Button;
} // namespace engine

namespace platform {
class AudioClip;
enum class AudioFormat;
} // namespace platform

namespace vilmora {

class Audio_player : public engine::Behaviour {
public:
    explicit Audio_player(WidgetPlatform platform) : m_platform(platform) {}

    void awake() override;

    // Starts a task that loads the sound at the full path `url`; playback waits for btplay.
    void LoadAudio(std::string url);
    // True: shows btstop, hides btplay and plays; false: the reverse, and stops.
    void playstop(bool playit);
    // Stops the sound and leaves the buttons as they are.
    void stop();

    // "wav" in lower case at the end selects WAV; anything else MPEG audio.
    static platform::AudioFormat formatFor(std::string_view url);

    engine::AudioSource* m_AudioOutput = nullptr;
    std::shared_ptr<platform::AudioClip> m_Clip;
    engine::Button* btplay = nullptr; // the child "bt_play"
    engine::Button* btstop = nullptr; // the child "bt_stop"

private:
    engine::Task load(std::string url);

    WidgetPlatform m_platform;
    bool m_warnedSilent = false;
};

} // namespace vilmora
