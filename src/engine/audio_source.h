#pragma once
// AudioSource: which clip a node plays and whether it is playing. The sound itself is the media
// player's; this keeps the state that controllers and tests look at.

#include "engine/component.h"

#include <string>

namespace engine {

class AudioSource : public Component {
public:
    static constexpr const char* kTypeName = "AudioSource";

    std::string clip; // clip id (a file path or a resource path)
    bool loop = false;
    float volume = 1.0f;

    void play() { m_playing = !clip.empty(); m_paused = false; }
    void pause() { if (m_playing) { m_playing = false; m_paused = true; } }
    void stop() { m_playing = false; m_paused = false; }
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }

private:
    bool m_playing = false;
    bool m_paused = false;
};

} // namespace engine
