#pragma once
// Movies and audio clips over Qt Multimedia (its FFmpeg backend). Qt objects are made on first use,
// so the window can create its application object first; headless runs pump Qt's events through
// platform/qtcore. Without an audio device clips load and report that they are silent; without a
// media backend every load and movie ends at once with an error text, so no caller waits forever.

#include "platform/log.h"
#include "platform/media.h"

#include <memory>

namespace platform::qtmultimedia {

class QtMedia : public MoviePlayer, public Audio {
public:
    explicit QtMedia(Log& log);
    ~QtMedia() override;

    std::shared_ptr<Movie> playFullScreen(const std::filesystem::path& file) override;
    std::shared_ptr<AudioClip> load(const std::filesystem::path& file, AudioFormat format) override;
    bool hasOutputDevice() const override;

    // Delivers Qt's events in a run without a window; call once per frame.
    void pump();

private:
    void prepare() const;

    Log& m_log;
    mutable bool m_prepared = false;
    mutable bool m_hasOutput = false;
};

} // namespace platform::qtmultimedia
