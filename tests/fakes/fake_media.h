#pragma once
// Movie and audio fakes that record what they were asked. A movie plays until the test calls
// finish() (or fail()); a clip takes the front of `clipReplies` when it is loaded (loaded at once by
// default) and records every play and stop.

#include "platform/media.h"

#include <filesystem>
#include <memory>
#include <queue>
#include <string>
#include <vector>

namespace fakes {

class FakeMovie : public platform::Movie {
public:
    bool done() const override { return m_done; }
    const std::string& errorText() const override { return m_error; }
    std::shared_ptr<const platform::DecodedImage> frame() const override { return currentFrame; }
    void leave() override
    {
        left = true;
        m_done = true;
    }
    void setPaused(bool paused) override { m_paused = paused; }
    bool paused() const override { return m_paused; }
    double position() const override { return positionSeconds; }
    double duration() const override { return durationSeconds; }

    void finish() { m_done = true; }
    void fail(std::string error)
    {
        m_error = std::move(error);
        m_done = true;
    }

    std::shared_ptr<const platform::DecodedImage> currentFrame;
    bool left = false;
    double positionSeconds = 0;
    double durationSeconds = 0;

private:
    bool m_done = false;
    bool m_paused = false;
    std::string m_error;
};

class FakeMoviePlayer : public platform::MoviePlayer {
public:
    std::shared_ptr<platform::Movie> playFullScreen(const std::filesystem::path& file) override
    {
        files.push_back(file);
        movies.push_back(std::make_shared<FakeMovie>());
        return movies.back();
    }

    std::vector<std::filesystem::path> files;          // every file asked for, in order
    std::vector<std::shared_ptr<FakeMovie>> movies;    // the movie made for each
};

class FakeAudioClip : public platform::AudioClip {
public:
    bool done() const override { return m_done; }
    bool loaded() const override { return m_done && m_error.empty(); }
    const std::string& errorText() const override { return m_error; }
    void play() override
    {
        ++plays;
        m_playing = loaded() && sounds;
    }
    void pause() override { m_playing = false; }
    void stop() override
    {
        ++stops;
        m_playing = false;
    }
    bool isPlaying() const override { return m_playing; }

    void finish(std::string error = {})
    {
        m_error = std::move(error);
        m_done = true;
    }

    std::filesystem::path file;
    platform::AudioFormat format = platform::AudioFormat::Mpeg;
    bool sounds = true; // false: no output device, play() stays silent
    int plays = 0;
    int stops = 0;

private:
    bool m_done = false;
    bool m_playing = false;
    std::string m_error;
};

class FakeAudio : public platform::Audio {
public:
    // How a loaded clip ends: at once with `error` (empty: loaded), or pending until finish().
    struct ClipReply {
        std::string error;
        bool pending = false;
    };

    std::shared_ptr<platform::AudioClip> load(const std::filesystem::path& file, platform::AudioFormat format) override
    {
        auto clip = std::make_shared<FakeAudioClip>();
        clip->file = file;
        clip->format = format;
        clip->sounds = outputDevice;
        ClipReply reply;
        if (!clipReplies.empty()) {
            reply = clipReplies.front();
            clipReplies.pop();
        }
        if (!reply.pending)
            clip->finish(reply.error);
        clips.push_back(clip);
        return clip;
    }
    bool hasOutputDevice() const override { return outputDevice; }

    std::queue<ClipReply> clipReplies;
    std::vector<std::shared_ptr<FakeAudioClip>> clips; // every clip made, in order
    bool outputDevice = true;
};

} // namespace fakes
