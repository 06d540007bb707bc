/*
 * Plays a slot's video as a task that runs across frames: show the backdrop, turn the screen,
 * wait, copy movie frames into an image until the movie is done, wait again, then undo the turn
 * and hide the backdrop. m_playing spans the whole run, both delays included, so only one such
 * task is active per widget.
 */
#include "widgets/video_player.h"

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/media.h"

namespace vilmora {

namespace {
constexpr const char* kFrameNode = "video_frame";
constexpr double kTurnDelay = 1.0; // seconds between turning the screen and playing, and after the end
} // namespace

void Video_player::awake()
{
    if (btplay)
        btplay->onClick.replace([this] { gofullscreen(); });
    if (!window_videobackground && scene())
        window_videobackground = scene()->find("window_videobackground");
}

void Video_player::setvideo(std::string file) { url = std::move(file); }

void Video_player::gofullscreen()
{
    if (m_playing)
        return; // a second tap while the movie plays
    m_playing = true;
    // The path is passed by value, so a setvideo call during the movie affects only the next run.
    startTask(play(url));
}

// Needs window_videobackground to be set; the frame node is created on first use and found by name
// afterwards, while its layout is redone on each call.
engine::Image& Video_player::frameImage()
{
    engine::Node* frame = window_videobackground->child(kFrameNode);
    if (!frame) {
        frame = window_videobackground->createChild(kFrameNode);
        auto& image = frame->addComponent<engine::Image>();
        image.preserveAspect = true;
        image.raycastTarget = false;
    }
    // The screen shows the portrait canvas turned for landscape; the movie turns back the other way
    // across the backdrop's long side, so it stands upright and fills the turned screen.
    engine::Rect area = window_videobackground->canvasRect();
    if (area.width <= 0 || area.height <= 0)
        area = {0, 0, engine::Canvas::kReferenceSize.x, engine::Canvas::kReferenceSize.y};
    auto& rect = frame->rect();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {0.0f, 0.0f};
    // Width and height are swapped because of the quarter turn: a 900 by 1600 backdrop gets a 1600
    // by 900 rectangle, which covers it once rotated.
    rect.sizeDelta = {area.height, area.width};
    frame->setLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    return *frame->component<engine::Image>();
}

engine::Task Video_player::play(std::string file)
{
    if (window_videobackground)
        window_videobackground->setActive(true);
    m_platform.device.setOrientation(platform::Orientation::LandscapeLeft);
    co_await engine::seconds(kTurnDelay);

    if (!m_platform.movies) {
        if (!m_warnedNoPlayer)
            m_platform.log.warning("[Video_player] no movie player on this device: " + file + " is not shown");
        m_warnedNoPlayer = true;
    } else {
        const auto movie = m_platform.movies->playFullScreen(file);
        // With no backdrop the movie is still waited for, but its frames are not copied anywhere.
        engine::Image* image = window_videobackground ? &frameImage() : nullptr;
        while (!movie->done()) {
            if (image)
                image->texture = movie->frame();
            co_await engine::nextFrame();
        }
        if (!movie->errorText().empty())
            m_platform.log.warning("[Video_player] " + file + ": " + movie->errorText());
        // Drops the last frame so that it does not stay on the backdrop during the closing delay.
        if (image)
            image->texture.reset();
    }

    co_await engine::seconds(kTurnDelay);
    m_platform.device.setOrientation(platform::Orientation::Portrait);
    if (window_videobackground)
        window_videobackground->setActive(false);
    m_playing = false;
}

} // namespace vilmora
