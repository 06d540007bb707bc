/*
 * Plays movies and loads sounds through QMediaPlayer, and lets callers poll for the outcome
 * instead of waiting for it. prepare() runs ahead of the first player: it settles the backend, the
 * application object and whether there is an audio output. Each QtMovie or QtClip then owns a
 * player whose signals lead to check(), which turns the player's state into m_done and m_error.
 * Signals, queued frames and the watchdog timer all need a running Qt event loop, so a run without
 * a window has to keep calling pump().
 */
#include "platform/qtmultimedia/qt_media.h"

#include "platform/qtcore/qt_events.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QTimer>
#include <QVideoSink>

#include <cstring>
#include <system_error>

namespace platform::qtmultimedia {

namespace {

// An empty result means the file is there. The error_code form of is_regular_file returns false
// instead of throwing, so a path that cannot be examined, like a directory, is reported as
// missing.
std::string missingFileError(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return "cannot open " + file.string() + ": no such file";
    return {};
}

std::string playerError(const QMediaPlayer& player, const std::filesystem::path& file)
{
    // Qt may have no text for a failure; the colon is added only when something follows it.
    const QString text = player.errorString();
    return "cannot play " + file.string() + (text.isEmpty() ? std::string() : ": " + text.toStdString());
}

// The player's outcome as seen from its status: still going, ended, or failed.
enum class Outcome { Going, Ended, Failed };
Outcome outcomeOf(const QMediaPlayer& player)
{
    // Failure is tested before the end, so a player that reports both an error and EndOfMedia
    // counts as failed.
    if (player.error() != QMediaPlayer::NoError || player.mediaStatus() == QMediaPlayer::InvalidMedia)
        return Outcome::Failed;
    if (player.mediaStatus() == QMediaPlayer::EndOfMedia)
        return Outcome::Ended;
    return Outcome::Going;
}

std::uint8_t clampByte(int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// BT.601 limited range, as the usual decoders write it.
void putYuv(std::uint8_t* out, int y, int u, int v)
{
    // Fixed-point arithmetic with factors scaled by 256; adding 128 rounds before the shift.
    // Limited-range luma runs from 16 to 235: with neutral chroma (128, 128), y = 16 gives 128 >>
    // 8 = 0, and y = 235 gives (219 * 298 + 128) >> 8 = 255. Saturated colours overshoot, hence
    // the clamp: (81, 90, 240) gives 255 for red but -1 for blue, which becomes 0.
    const int c = (y - 16) * 298, d = u - 128, e = v - 128;
    out[0] = clampByte((c + 409 * e + 128) >> 8);
    out[1] = clampByte((c - 100 * d - 208 * e + 128) >> 8);
    out[2] = clampByte((c + 516 * d + 128) >> 8);
    out[3] = 255;
}

// Converts the mapped frame by hand: QVideoFrame::toImage needs a GUI application, which a headless
// run does not have. Formats other than the usual decoder outputs give no picture.
std::shared_ptr<const DecodedImage> toImage(QVideoFrame frame)
{
    // The pixels can be read only while the frame is mapped. A null result is assigned to m_frame
    // like any other, so an unreadable frame takes the previous picture away.
    if (!frame.isValid() || !frame.map(QVideoFrame::ReadOnly))
        return nullptr;
    const int w = frame.width(), h = frame.height();
    auto image = std::make_shared<DecodedImage>();
    image->width = w;
    image->height = h;
    // The cast comes first so that the whole product is computed in size_t, not in int.
    image->rgba.resize(static_cast<std::size_t>(w) * h * 4);
    std::uint8_t* out = image->rgba.data();
    bool known = true;
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_NV12:
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows are found by bytesPerLine, not by width, because a decoder may pad each
                // row.
                const int luma = frame.bits(0)[y * frame.bytesPerLine(0) + x];
                int u, v;
                if (frame.pixelFormat() == QVideoFrameFormat::Format_NV12) {
                    // Chroma has half the resolution in both directions, so each 2x2 block of
                    // pixels shares one U and V pair. NV12 interleaves them in plane 1: pixel (5,
                    // 3) reads row 1, bytes 4 and 5. YUV420P keeps them in planes 1 and 2, where
                    // the same pixel reads row 1, byte 2 of each.
                    const uchar* uv = frame.bits(1) + (y / 2) * frame.bytesPerLine(1) + (x / 2) * 2;
                    u = uv[0];
                    v = uv[1];
                } else {
                    u = frame.bits(1)[(y / 2) * frame.bytesPerLine(1) + x / 2];
                    v = frame.bits(2)[(y / 2) * frame.bytesPerLine(2) + x / 2];
                }
                putYuv(out + (static_cast<std::size_t>(y) * w + x) * 4, luma, u, v);
            }
        break;
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888:
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRX8888: {
        const bool bgr = frame.pixelFormat() == QVideoFrameFormat::Format_BGRA8888 ||
                         frame.pixelFormat() == QVideoFrameFormat::Format_BGRX8888;
        for (int y = 0; y < h; ++y) {
            const uchar* row = frame.bits(0) + y * frame.bytesPerLine(0);
            for (int x = 0; x < w; ++x) {
                std::uint8_t* px = out + (static_cast<std::size_t>(y) * w + x) * 4;
                // Red and blue trade places for the BGR orders; green is at byte 1 in both.
                px[0] = row[x * 4 + (bgr ? 2 : 0)];
                px[1] = row[x * 4 + 1];
                px[2] = row[x * 4 + (bgr ? 0 : 2)];
                // The X formats carry no alpha in the fourth byte, so the picture is made opaque
                // for all four formats.
                px[3] = 255;
            }
        }
        break;
    }
    default:
        known = false;
    }
    // Unknown formats also come through here, so every successful map() is undone. The image holds
    // its own copy of the pixels and does not depend on the mapping.
    frame.unmap();
    return known ? image : nullptr;
}

// A movie starts playing as it is constructed. m_done never goes back to false, and check() and
// watch() do nothing more once it is set. An empty m_error with m_done set means the movie ended,
// stalled or was left.
class QtMovie : public Movie {
public:
    QtMovie(const std::filesystem::path& file, bool withSound) : m_file(file)
    {
        // No player is made in this case, which is why the methods below test m_player before
        // using it.
        if (m_error = missingFileError(file); !m_error.empty()) {
            m_done = true;
            return;
        }
        m_player = std::make_unique<QMediaPlayer>();
        if (!m_player->isAvailable()) {
            fail("no media backend to play " + file.string());
            return;
        }
        if (withSound) {
            m_audio = std::make_unique<QAudioOutput>();
            m_player->setAudioOutput(m_audio.get());
        }
        m_player->setVideoSink(&m_sink);
        // The context object lives on the main thread, so frames from a decoder thread are queued.
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_context,
                         [this](const QVideoFrame& frame) { m_frame = toImage(frame); });
        // Both signals lead to the same check(), which ignores their arguments and reads the
        // player's current state. When one failure raises both, the second call finds m_done set
        // and returns.
        QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, &m_context, [this] { check(); });
        QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, &m_context, [this] { check(); });
        // Without an audio device the backend hardly advances a file with sound: playback that
        // moves less than kStallProgress in a window is taken as ended, so nobody waits forever.
        QObject::connect(&m_watchdog, &QTimer::timeout, &m_context, [this] { watch(); });
        m_watchdog.start(kWatchInterval);
        // The source is set only after the connections are made, so that no early status change is
        // missed. The check() after play() picks up a failure the player already shows, without
        // waiting for the event loop.
        m_player->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        m_player->play();
        check();
    }

    bool done() const override { return m_done; }
    const std::string& errorText() const override { return m_error; }
    std::shared_ptr<const DecodedImage> frame() const override { return m_frame; }
    // Ends the movie early and without an error text. The watchdog is left running here; its next
    // tick sees m_done and stops it.
    void leave() override
    {
        if (m_player)
            m_player->stop();
        m_done = true;
    }
    void setPaused(bool paused) override
    {
        // Repeating the current state is ignored; otherwise a second resume would restart the
        // stall window each time and could put off the end of a stalled movie.
        if (!m_player || m_done || paused == m_paused)
            return;
        m_paused = paused;
        if (paused) {
            m_player->pause();
        } else {
            // The stall watch starts a fresh window, so a long pause is not taken as the end.
            m_windowStart = m_player->position();
            m_ticks = 0;
            m_player->play();
        }
    }
    bool paused() const override { return m_paused; }
    // Qt counts in milliseconds and callers get seconds: 1500 becomes 1.5. Without a player both
    // position and duration are 0.
    double position() const override { return m_player ? static_cast<double>(m_player->position()) / 1000.0 : 0.0; }
    double duration() const override { return m_player ? static_cast<double>(m_player->duration()) / 1000.0 : 0.0; }

private:
    static constexpr int kWatchInterval = 500; // ms
    static constexpr int kStallTicks = 6;         // one window of 3 s
    static constexpr qint64 kStallProgress = 500; // ms of playback expected in a window at least

    // Compares the playback position with that of the window's start. With m_windowStart at 3000,
    // a position of 3200 after six ticks is only 200 ms of progress, so the movie ends; at 6000 it
    // goes on and the next window starts from there.
    void watch()
    {
        if (m_done) {
            m_watchdog.stop();
            return;
        }
        // Ticks during a pause are not counted, so paused time never fills a window.
        if (m_paused)
            return;
        // m_ticks keeps growing, and every sixth tick (6, 12, 18) closes a window.
        if (++m_ticks % kStallTicks != 0)
            return;
        const qint64 position = m_player->position();
        if (position - m_windowStart < kStallProgress) {
            // A stall sets no error text, so the caller sees an ordinary end.
            m_player->stop();
            m_done = true;
            m_watchdog.stop();
            return;
        }
        m_windowStart = position;
    }

    void check()
    {
        if (m_done)
            return;
        switch (outcomeOf(*m_player)) {
        case Outcome::Going:
            return;
        case Outcome::Ended:
            m_done = true;
            return;
        case Outcome::Failed:
            fail(playerError(*m_player, m_file));
            return;
        }
    }
    // Sets the text together with m_done, so whoever sees done() can read errorText() at once.
    void fail(std::string error)
    {
        m_error = std::move(error);
        m_done = true;
    }

    // Kept for the message, since a failure may be reported long after construction.
    std::filesystem::path m_file;
    // Receiver for the connections, because the movie itself is not a QObject; Qt cuts them when
    // it is destroyed.
    QObject m_context;
    QTimer m_watchdog;
    // Playback position in ms at the start of the current stall window.
    qint64 m_windowStart = 0;
    int m_ticks = 0;
    QVideoSink m_sink;
    std::unique_ptr<QAudioOutput> m_audio;
    std::unique_ptr<QMediaPlayer> m_player; // last: stopped and gone before the sink and output
    // Each new frame brings a new image and the old one is not overwritten, so a caller may keep a
    // picture it was given.
    std::shared_ptr<const DecodedImage> m_frame;
    std::string m_error;
    bool m_done = false;
    bool m_paused = false;
};

// Here done() means that loading has finished, well or badly, and says nothing about playback.
// Nothing is heard until play() is called.
class QtClip : public AudioClip {
public:
    QtClip(const std::filesystem::path& file, bool withOutput) : m_file(file)
    {
        if (m_error = missingFileError(file); !m_error.empty()) {
            m_done = true;
            return;
        }
        m_player = std::make_unique<QMediaPlayer>();
        if (!m_player->isAvailable()) {
            finish("no media backend to load " + file.string());
            return;
        }
        // A clip without an output still loads and reports loaded(), but play() then does nothing
        // and isPlaying() stays false.
        if (withOutput) {
            m_output = std::make_unique<QAudioOutput>();
            m_player->setAudioOutput(m_output.get());
        }
        QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, &m_context, [this] { check(); });
        QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, &m_context, [this] { check(); });
        m_player->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        check();
    }

    bool done() const override { return m_done; }
    bool loaded() const override { return m_done && m_error.empty(); }
    const std::string& errorText() const override { return m_error; }
    void play() override
    {
        // A call made before loading has finished is dropped, not remembered, so callers should
        // wait for loaded().
        if (loaded() && m_output)
            m_player->play();
    }
    void pause() override
    {
        if (m_player)
            m_player->pause();
    }
    void stop() override
    {
        if (m_player)
            m_player->stop();
    }
    bool isPlaying() const override
    {
        return m_output && m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
    }

private:
    void check()
    {
        // Only loading is followed: what the player reports during later playback no longer
        // changes the result.
        if (m_done)
            return;
        if (m_player->error() != QMediaPlayer::NoError || m_player->mediaStatus() == QMediaPlayer::InvalidMedia) {
            finish("cannot decode " + m_file.string() +
                   (m_player->errorString().isEmpty() ? std::string() : ": " + m_player->errorString().toStdString()));
            return;
        }
        const auto status = m_player->mediaStatus();
        // Either status shows that the media was accepted. The empty text passed to finish() is
        // what makes loaded() true.
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
            finish({});
    }
    void finish(std::string error)
    {
        m_error = std::move(error);
        m_done = true;
    }

    std::filesystem::path m_file;
    QObject m_context;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    std::string m_error;
    bool m_done = false;
};

} // namespace

QtMedia::QtMedia(Log& log) : m_log(log) {}
QtMedia::~QtMedia() = default;

// Const because hasOutputDevice() is const and may be the first call; the two fields it sets are
// mutable for that reason.
void QtMedia::prepare() const
{
    if (m_prepared)
        return;
    m_prepared = true;
    // The FFmpeg backend decodes files without GStreamer's plugin set, and works headless.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Comes after the backend variable is set, which must happen before Qt Multimedia loads its
    // backend, and before the device query below, which needs the application object.
    qtcore::ensureApplication();
    // Asked once; the answer then applies to every later movie and clip.
    m_hasOutput = !QMediaDevices::audioOutputs().isEmpty();
    if (!m_hasOutput)
        m_log.warning("[QtMedia] no audio output device: sounds load but are not heard");
}

std::shared_ptr<Movie> QtMedia::playFullScreen(const std::filesystem::path& file)
{
    prepare();
    // Never null: a movie that could not start comes back already done, with its error text.
    return std::make_shared<QtMovie>(file, m_hasOutput);
}

std::shared_ptr<AudioClip> QtMedia::load(const std::filesystem::path& file, AudioFormat)
{
    // The backend reads the format from the file's own bytes; the caller's guess does not bind it.
    prepare();
    return std::make_shared<QtClip>(file, m_hasOutput);
}

bool QtMedia::hasOutputDevice() const
{
    prepare();
    return m_hasOutput;
}

void QtMedia::pump() { qtcore::pumpEvents(); }

} // namespace platform::qtmultimedia
