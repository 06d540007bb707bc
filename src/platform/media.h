#pragma once
// Video and audio from local files: a full-screen movie player whose frames the engine draws, and
// audio clips. Both are operations polled from the frame loop; nothing here blocks the main thread.

#include "platform/image.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// A movie being played. An engine task waits with co_await engine::operation(movie).
class Movie {
public:
    virtual ~Movie() = default;
    // Ended, left by the user, or failed.
    virtual bool done() const = 0;
    // Empty unless the movie could not be played (missing file, no decoder, no video backend).
    virtual const std::string& errorText() const = 0;
    // The latest decoded frame in RGBA, null before the first one.
    virtual std::shared_ptr<const DecodedImage> frame() const = 0;
    // The user leaves the movie; done() follows at once.
    virtual void leave() = 0;
    // Holds the picture and the sound where they are, or goes on from there.
    virtual void setPaused(bool paused) = 0;
    virtual bool paused() const = 0;
    // Where playback is and how long the movie lasts, in seconds; 0 while not known.
    virtual double position() const = 0;
    virtual double duration() const = 0;
};

class MoviePlayer {
public:
    virtual ~MoviePlayer() = default;
    // Starts playing `file` from the start, with its sound where there is an audio output.
    virtual std::shared_ptr<Movie> playFullScreen(const std::filesystem::path& file) = 0;
};

// What the caller expects a sound file to hold; the decoder may still look at the bytes themselves.
enum class AudioFormat { Wav, Mpeg };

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
    // Sounding now; stays false without an audio output device even after play().
    virtual bool isPlaying() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    // Starts loading `file`; the clip reports done() some frames later.
    virtual std::shared_ptr<AudioClip> load(const std::filesystem::path& file, AudioFormat format) = 0;
    // Whether sounds can be heard at all (an output device exists).
    virtual bool hasOutputDevice() const = 0;
};

} // namespace platform
