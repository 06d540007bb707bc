// The video and audio players against the media fakes, on a hand-advanced clock.

#include "widgets/audio_player.h"
#include "widgets/video_player.h"

#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_device.h"
#include "fakes/fake_media.h"
#include "platform/media.h"

#include <gtest/gtest.h>

namespace {

using platform::AudioFormat;
using platform::Orientation;

// Each test builds a player widget in a small scene, clicks its buttons, and moves time on with
// frame(), which advances the fake clock and ticks the engine once. The widgets reach the outside
// world through one WidgetPlatform, and the fakes behind it record what was asked: movie files,
// clips, screen orientations and log lines. Tests also play the other side by finishing or failing
// a movie or clip, then ticking so that the widget notices. A widget therefore changes either at
// once on a click or only on a later frame, and the tests keep the two apart.
struct MediaWidgets : ::testing::Test {
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    fakes::FakeDevice device;
    fakes::FakeMoviePlayer movies;
    fakes::FakeAudio audio;
    // Built from references to the clock and the log, so both must stay declared above it.
    engine::Engine engine{clock, log};
    // Points at the fakes above. A test that needs a platform without movies clears the pointer
    // here before it makes its widget.
    vilmora::WidgetPlatform widgetPlatform{&movies, &audio, device, log};

    // One call is one tick, however much time it covers: frame(1.0) lets a one-second wait run out
    // in a single step.
    void frame(double dt = 0.1)
    {
        clock.advance(dt);
        engine.tick();
    }

    vilmora::Video_player& makeVideoPlayer()
    {
        // The backdrop starts hidden, so a test that later finds it active knows the player showed
        // it.
        backdrop = engine.scene().createNode("window_videobackground");
        backdrop->setActive(false);
        // Fields are bound before the slot joins the scene, as the screen loader does.
        auto slot = std::make_unique<engine::Node>("video_slot");
        auto& play = slot->createChild("bt_play")->addComponent<engine::Button>();
        auto& player = slot->addComponent<vilmora::Video_player>(widgetPlatform);
        player.btplay = &play;
        player.window_videobackground = backdrop;
        engine.scene().root().addChild(std::move(slot));
        // The first tick after the slot joins the scene gives the widget its start before a test
        // touches it.
        frame();
        return player;
    }

    // Only the output is bound here. The tests read btplay and btstop from the player after the
    // first frame, so the widget has to find its buttons among the slot's children, and their
    // names must stay as they are.
    vilmora::Audio_player& makeAudioPlayer()
    {
        auto slot = std::make_unique<engine::Node>("audio_slot");
        slot->createChild("bt_play")->addComponent<engine::Button>();
        slot->createChild("bt_stop")->addComponent<engine::Button>();
        auto& output = slot->addComponent<engine::AudioSource>();
        auto& player = slot->addComponent<vilmora::Audio_player>(widgetPlatform);
        player.m_AudioOutput = &output;
        engine.scene().root().addChild(std::move(slot));
        frame();
        return player;
    }

    // Set by makeVideoPlayer() and null before it. The scene owns the node.
    engine::Node* backdrop = nullptr;
};

bool shown(const engine::Button* button) { return button->node()->activeSelf(); }

TEST_F(MediaWidgets, VideoPlaysInLandscapeOnTheBackdropAndTurnsBackOneSecondAfterItEnds)
{
    device.mobile = true;
    auto& player = makeVideoPlayer();
    player.setvideo("/data/jogo/id1/filme.mp4");
    player.btplay->click();
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_EQ(device.current, Orientation::LandscapeLeft);

    // Two half-second frames bracket the delay: nothing has started at 0.5 s, and the movie starts
    // at 1.0 s.
    frame(0.5);
    EXPECT_TRUE(movies.files.empty()) << "the movie starts 1 s after the turn";
    frame(0.5);
    ASSERT_EQ(movies.files.size(), 1u);
    EXPECT_EQ(movies.files[0], "/data/jogo/id1/filme.mp4");

    // Frames go to the backdrop's picture, drawn by the renderer like any other.
    auto picture = std::make_shared<platform::DecodedImage>(platform::DecodedImage{2, 1, std::vector<std::uint8_t>(8, 9)});
    // The picture is 2 by 1 pixels at four bytes each, hence the eight bytes. The image must then
    // hold this same object, not merely an equal one.
    movies.movies[0]->currentFrame = picture;
    frame();
    const engine::Node* frameNode = backdrop->find("video_frame");
    const auto* frameImage = frameNode->component<engine::Image>();
    EXPECT_EQ(frameImage->texture, picture);
    // Laid across the portrait canvas and turned against the screen's turn, so it stands upright.
    EXPECT_EQ(frameNode->rectPart()->sizeDelta, glm::vec2(1920.0f, 1080.0f));
    // The rotation is a quaternion, so it is turned into Euler angles in degrees and compared with
    // a small tolerance.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(frameNode->localRotation()).z), -90.0f, 1e-3f);

    player.btplay->click(); // a second tap while it plays starts nothing
    // The end is seen on a tick. By the second frame 0.9 s have passed since finish() and the
    // screen is still turned; the third brings it to 1.1 s, and the page is back.
    movies.movies[0]->finish();
    frame(0.1);
    frame(0.8);
    EXPECT_EQ(device.current, Orientation::LandscapeLeft);
    EXPECT_TRUE(backdrop->activeSelf());
    frame(0.2);
    EXPECT_EQ(device.current, Orientation::Portrait);
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_EQ(movies.files.size(), 1u);
    // The last picture is let go, so the next play doesn't open on the end of the previous one.
    EXPECT_EQ(frameImage->texture, nullptr);

    // Each play starts the file again.
    player.btplay->click();
    frame(1.0);
    EXPECT_EQ(movies.files.size(), 2u);
}

TEST_F(MediaWidgets, AWindowThatCannotTurnShowsTheMovieUprightAcrossItsWidth)
{
    auto& player = makeVideoPlayer();
    player.setvideo("/data/jogo/id1/filme.mp4");
    player.btplay->click();
    frame(1.0);
    ASSERT_EQ(movies.files.size(), 1u);
    // The fake lists every turn asked for. An empty list is stronger than checking the current
    // orientation, which a turn there and back would leave unchanged.
    EXPECT_TRUE(device.orientations.empty()) << "a desktop window is not asked to turn";
    const engine::Node* frameNode = backdrop->find("video_frame");
    // The same two lengths as on a turned phone, swapped, because the canvas stays portrait and
    // the frame isn't rotated.
    EXPECT_EQ(frameNode->rectPart()->sizeDelta, glm::vec2(1080.0f, 1920.0f));
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(frameNode->localRotation()).z), 0.0f, 1e-3f);
    EXPECT_TRUE(frameNode->component<engine::Image>()->preserveAspect) << "letterboxed, not stretched";
    movies.movies[0]->finish();
    frame(0.1);
    frame(1.0);
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_TRUE(device.orientations.empty());
}

TEST_F(MediaWidgets, ATapOnTheMovieShowsItsControlsForAFewSeconds)
{
    auto& player = makeVideoPlayer();
    player.setvideo("/data/jogo/id1/filme.mp4");
    player.btplay->click();
    frame(1.0);
    auto& movie = *movies.movies.at(0);
    // Duration and position are set by hand, and the next frame carries them to the bar: 10 / 40
    // gives an anchor at 0.25.
    movie.durationSeconds = 40;
    movie.positionSeconds = 10;
    engine::Node* frameNode = backdrop->find("video_frame");
    engine::Node* controls = frameNode->find("video_controls");
    ASSERT_NE(controls, nullptr);
    frame();
    EXPECT_FALSE(controls->activeSelf()) << "hidden until the movie is tapped";

    // The movie's own picture is a button, and a tap on it brings up the controls on the next
    // frame.
    frameNode->component<engine::Button>()->click();
    frame();
    ASSERT_TRUE(controls->activeSelf());
    const auto* filled = controls->find("faixa/barra_posicao/posicao");
    EXPECT_FLOAT_EQ(filled->rectPart()->anchorMax.x, 0.25f) << "10 s of 40";

    // Pause holds the movie and keeps the controls up however long; resume lets them go.
    controls->find("faixa/bt_pausa")->component<engine::Button>()->click();
    EXPECT_TRUE(movie.paused());
    // Five seconds is well beyond the time the controls stay up while the movie runs, so only the
    // pause can be keeping them here.
    frame(5.0);
    frame();
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_TRUE(controls->find("faixa/bt_pausa/icon")->activeSelf()) << "paused: the play picture";
    controls->find("faixa/bt_pausa")->component<engine::Button>()->click();
    EXPECT_FALSE(movie.paused());
    // Counted from the tap that resumed: still up at 2.0 s, gone by 3.5 s. The test leaves the
    // exact moment between the two open.
    frame(2.0);
    EXPECT_TRUE(controls->activeSelf());
    frame(1.5);
    EXPECT_FALSE(controls->activeSelf()) << "gone a few seconds after the last tap";

    // Close stops the movie and gives the page back, as the movie's end does.
    frameNode->component<engine::Button>()->click();
    frame();
    controls->find("bt_fecharvideo")->component<engine::Button>()->click();
    // The movie is left within the click itself, while the page comes back only after the usual
    // closing wait in the next two frames.
    EXPECT_TRUE(movie.left);
    frame(0.1);
    frame(1.0);
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_FALSE(player.playing());
}

TEST_F(MediaWidgets, AFailedOrMissingMovieStillRestoresTheScreen)
{
    auto& player = makeVideoPlayer();
    player.setvideo("/nope.mp4");
    player.btplay->click();
    frame(1.0);
    // The failure comes after the screen was given over to the movie, so the player has to run the
    // same closing steps as after a normal end. The log line joins the file and the reason.
    movies.movies[0]->fail("cannot open /nope.mp4");
    frame(0.1);
    frame(1.0);
    EXPECT_EQ(device.current, Orientation::Portrait);
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "[Video_player] /nope.mp4: cannot open /nope.mp4"));

    // Without a movie player at all: one line, and the screen comes back.
    widgetPlatform.movies = nullptr;
    // This widget has neither a button nor a backdrop bound, so it is started by calling
    // gofullscreen() directly and must cope with both being absent.
    auto& silent = engine.scene().createNode("other")->addComponent<vilmora::Video_player>(widgetPlatform);
    frame();
    // The second round shows that a later try brings the screen back too, without adding another
    // log line.
    for (int i = 0; i < 2; ++i) {
        silent.gofullscreen();
        frame(1.0);
        frame(1.0);
        EXPECT_EQ(device.current, Orientation::Portrait);
    }
    int lines = 0;
    for (const auto& line : log.lines)
        lines += line.text.find("no movie player") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// The comparison is case-sensitive and everything but "wav" counts as MPEG, even an .ogg name.
// "wa" is shorter than three characters and must not be read past its start.
TEST_F(MediaWidgets, SoundFormatIsChosenFromTheLastThreeCharacters)
{
    static const struct {
        const char* url;
        AudioFormat format;
    } cases[] = {
        {"/g/som.wav", AudioFormat::Wav},
        {"/g/som.WAV", AudioFormat::Mpeg},
        {"/g/som.mp3", AudioFormat::Mpeg},
        {"/g/som.ogg", AudioFormat::Mpeg},
        {"wa", AudioFormat::Mpeg},
    };
    auto& player = makeAudioPlayer();
    for (const auto& c : cases) {
        player.LoadAudio(c.url);
        frame();
        ASSERT_FALSE(audio.clips.empty());
        // Each load appends a clip to the fake's list, so the last one belongs to the current
        // case.
        EXPECT_EQ(audio.clips.back()->file, c.url);
        EXPECT_EQ(audio.clips.back()->format, c.format) << c.url;
    }
}

TEST_F(MediaWidgets, PlayAndStopSwapTheButtonsButStopLeavesThemAlone)
{
    auto& player = makeAudioPlayer();
    EXPECT_TRUE(shown(player.btplay));
    EXPECT_FALSE(shown(player.btstop));

    player.LoadAudio("/g/som.mp3");
    frame();
    frame();
    // m_Clip is read only after the load has had its two frames; until then it doesn't hold the
    // new clip.
    ASSERT_TRUE(player.m_Clip);
    player.btplay->click();
    EXPECT_FALSE(shown(player.btplay));
    EXPECT_TRUE(shown(player.btstop));
    EXPECT_TRUE(player.m_Clip->isPlaying());
    EXPECT_TRUE(player.m_AudioOutput->isPlaying());

    // stop() called from code silences the clip only. Swapping the buttons belongs to the click on
    // btstop, which the last lines check.
    player.stop();
    EXPECT_FALSE(player.m_Clip->isPlaying());
    EXPECT_TRUE(shown(player.btstop)) << "stop() leaves the stop button shown";
    EXPECT_FALSE(shown(player.btplay));

    player.btstop->click();
    EXPECT_TRUE(shown(player.btplay));
    EXPECT_FALSE(shown(player.btstop));
}

TEST_F(MediaWidgets, AFailedLoadIsLoggedAndKeepsThePreviousClip)
{
    auto& player = makeAudioPlayer();
    player.btplay->click(); // before any clip: nothing plays, nothing breaks
    player.btstop->click();

    player.LoadAudio("/g/a.mp3");
    frame();
    frame();
    // Kept to compare against: after the failed load m_Clip must still be this very clip.
    const auto first = player.m_Clip;
    ASSERT_TRUE(first);

    // Replies are queued ahead of the load they answer. This one fails with the given text; the
    // later one, with no text and true, leaves its clip loading until the test calls finish().
    audio.clipReplies.push({"cannot open /g/b.mp3", false});
    player.LoadAudio("/g/b.mp3");
    frame();
    frame();
    EXPECT_EQ(player.m_Clip, first);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "www error"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "cannot open /g/b.mp3"));

    // Pressing play while the next clip still loads plays the previous one.
    audio.clipReplies.push({"", true});
    player.LoadAudio("/g/c.mp3");
    frame();
    player.btplay->click();
    EXPECT_TRUE(first->isPlaying());
    audio.clips.back()->finish();
    frame();
    frame();
    // Once the new clip is ready it takes the old one's place, and the old one, playing until
    // then, is stopped.
    EXPECT_EQ(player.m_Clip, audio.clips.back());
    EXPECT_FALSE(first->isPlaying());
}

TEST_F(MediaWidgets, WithoutAnOutputDeviceThePlayerSaysSoOnceAndReportsSilence)
{
    // Set before the player is made, so the widget never sees a working device.
    audio.outputDevice = false;
    auto& player = makeAudioPlayer();
    player.LoadAudio("/g/a.wav");
    frame();
    frame();
    // The buttons keep swapping although nothing is heard. Three presses with one log line show
    // that the message isn't repeated for each.
    for (int i = 0; i < 3; ++i) {
        player.btplay->click();
        EXPECT_FALSE(player.m_Clip->isPlaying());
        EXPECT_TRUE(shown(player.btstop));
        player.btstop->click();
    }
    int lines = 0;
    for (const auto& line : log.lines)
        lines += line.text == "[Audio_player] no audio output device: sounds are not heard";
    EXPECT_EQ(lines, 1);
}

} // namespace
