// The Qt Multimedia adapter on real files written by the test. Where the machine has no media
// backend the tests that need one skip.

#include "platform/qtmultimedia/qt_media.h"

#include "fakes/capturing_log.h"
#include "fakes/temp_folder.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

namespace {

// A 0.2 s mono 16-bit PCM tone.
void writeWav(const std::filesystem::path& file)
{
    const std::uint32_t rate = 8000;
    std::vector<std::int16_t> samples(rate / 5);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataSize);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataSize);
    out.write(reinterpret_cast<const char*>(samples.data()), dataSize);
}

// The backend decodes on threads of its own and posts what it found; this lets it run a little.
void deliverEvents()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QCoreApplication::processEvents();
}

// Delivers Qt's events until `done` answers true or a generous number of rounds passed.
template <typename Op>
bool waitFor(const Op& op)
{
    for (int i = 0; i < 2000 && !op.done(); ++i)
        deliverEvents();
    return op.done();
}

struct QtMediaTest : ::testing::Test {
    fakes::CapturingLog log;
    platform::qtmultimedia::QtMedia media{log};
    fakes::TempFolder folder;
};

TEST_F(QtMediaTest, AMissingFileFailsAtOnceWithItsName)
{
    const auto missing = folder.path() / "nope.mp3";
    auto clip = media.load(missing, platform::AudioFormat::Mpeg);
    EXPECT_TRUE(clip->done());
    EXPECT_FALSE(clip->loaded());
    EXPECT_EQ(clip->errorText(), "cannot open " + missing.string() + ": no such file");
    clip->play(); // harmless
    EXPECT_FALSE(clip->isPlaying());

    auto movie = media.playFullScreen(folder.path() / "nope.mp4");
    EXPECT_TRUE(movie->done());
    EXPECT_FALSE(movie->errorText().empty());
}

TEST_F(QtMediaTest, ARealWavLoadsAndPlaysOrReportsSilence)
{
    const auto file = folder.path() / "som.wav";
    writeWav(file);
    auto clip = media.load(file, platform::AudioFormat::Wav);
    ASSERT_TRUE(waitFor(*clip)) << "loading never finished";
    if (clip->errorText().find("no media backend") == 0)
        GTEST_SKIP() << clip->errorText();
    ASSERT_TRUE(clip->loaded()) << clip->errorText();
    clip->play();
    EXPECT_EQ(clip->isPlaying(), media.hasOutputDevice());
    clip->stop();
    EXPECT_FALSE(clip->isPlaying());

    // The same file as a movie: it ends by itself (no picture to show) rather than hanging.
    auto movie = media.playFullScreen(file);
    EXPECT_TRUE(waitFor(*movie)) << "the movie never ended";
    movie->leave();
    EXPECT_TRUE(movie->done());
}

TEST_F(QtMediaTest, AShortRealMovieShowsFramesAndEnds)
{
    auto movie = media.playFullScreen(std::filesystem::path(VILMORA_TEST_FIXTURES) / "media" / "quadros.mp4");
    std::shared_ptr<const platform::DecodedImage> seen;
    for (int i = 0; i < 2000 && !movie->done(); ++i) {
        deliverEvents();
        if (movie->frame())
            seen = movie->frame();
    }
    ASSERT_TRUE(movie->done()) << "the movie never ended";
    if (movie->errorText().find("no media backend") == 0)
        GTEST_SKIP() << movie->errorText();
    EXPECT_EQ(movie->errorText(), "");
    ASSERT_TRUE(seen) << "no frame arrived";
    EXPECT_EQ(seen->width, 64);
    EXPECT_EQ(seen->height, 48);
    EXPECT_EQ(seen->rgba.size(), 64u * 48u * 4u);
}

TEST_F(QtMediaTest, AFileThatIsNotSoundEndsWithAnError)
{
    const auto file = folder.path() / "lixo.mp3";
    std::ofstream(file) << "this is not an mp3 at all";
    auto clip = media.load(file, platform::AudioFormat::Mpeg);
    ASSERT_TRUE(waitFor(*clip)) << "loading never finished";
    EXPECT_FALSE(clip->loaded());
    EXPECT_FALSE(clip->errorText().empty());
}

} // namespace
