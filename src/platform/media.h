#pragma once
// Video and audio from local files: a full-screen movie player and audio clips.

#include "platform/result.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class MoviePlayer {
public:
    virtual ~MoviePlayer() = default;
    // Plays `file` full screen in landscape, fitted with its proportions kept, on black, with the
    // player's controls; returns when playback ends or the user leaves it.
    virtual Result<void> playFullScreen(const std::filesystem::path& file) = 0;
};

// A clip being loaded, then playable. An engine task waits with co_await engine::operation(*clip).
class AudioClip {
public:
    virtual ~AudioClip() = default;
    virtual bool done() const = 0;      // loading finished, well or not
    virtual bool loaded() const = 0;    // done and playable
    virtual const std::string& errorText() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;            // back to the start
    virtual bool isPlaying() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    // Starts loading `file`; the clip reports done() some frames later.
    virtual std::shared_ptr<AudioClip> load(const std::filesystem::path& file) = 0;
};

} // namespace platform
