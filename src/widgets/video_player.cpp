#include "widgets/video_player.h"

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/node.h"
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

bool Video_player::turns() const { return m_platform.device.isMobile(); }

void Video_player::tocarNoFilme()
{
    if (m_controls && m_movie)
        m_controls->showUntil(time());
}

void Video_player::pausarOuRetomar()
{
    if (!m_movie)
        return;
    m_movie->setPaused(!m_movie->paused());
    if (m_controls)
        m_controls->showUntil(time());
}

void Video_player::fecharVideo()
{
    if (m_movie)
        m_movie->leave();
}

engine::Image& Video_player::frameImage()
{
    engine::Node* frame = window_videobackground->child(kFrameNode);
    if (!frame) {
        frame = window_videobackground->createChild(kFrameNode);
        auto& image = frame->addComponent<engine::Image>();
        image.preserveAspect = true;
        frame->addComponent<engine::Button>();
    }
    // The frame takes taps: they bring up this player's controls.
    frame->component<engine::Image>()->raycastTarget = true;
    frame->component<engine::Button>()->onClick.replace([this] { tocarNoFilme(); });
    // FIXME: on a device that turns, the controls are drawn turned with the frame but taps are
    // tested against their unturned rects.
    m_controls.emplace(*frame, [this] { pausarOuRetomar(); }, [this] { fecharVideo(); });

    engine::Rect area = window_videobackground->canvasRect();
    if (area.width <= 0 || area.height <= 0)
        area = {0, 0, engine::Canvas::kReferenceSize.x, engine::Canvas::kReferenceSize.y};
    auto& rect = frame->rect();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {0.0f, 0.0f};
    if (turns()) {
        // The screen shows the portrait canvas turned for landscape; the movie turns back the other
        // way across the backdrop's long side, so it stands upright and fills the turned screen.
        rect.sizeDelta = {area.height, area.width};
        frame->setLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    } else {
        // Upright across the window's width, with bars above and below.
        rect.sizeDelta = {area.width, area.height};
        frame->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return *frame->component<engine::Image>();
}

engine::Task Video_player::play(std::string file)
{
    if (window_videobackground)
        window_videobackground->setActive(true);
    if (turns())
        m_platform.device.setOrientation(platform::Orientation::LandscapeLeft);
    co_await engine::seconds(kTurnDelay);

    if (!m_platform.movies) {
        if (!m_warnedNoPlayer)
            m_platform.log.warning("[Video_player] no movie player on this device: " + file + " is not shown");
        m_warnedNoPlayer = true;
    } else {
        m_movie = m_platform.movies->playFullScreen(file);
        engine::Image* image = window_videobackground ? &frameImage() : nullptr;
        while (!m_movie->done()) {
            if (image)
                image->texture = m_movie->frame();
            if (m_controls) {
                const double length = m_movie->duration();
                m_controls->update(time(), m_movie->paused(), length > 0 ? m_movie->position() / length : 0.0);
            }
            co_await engine::nextFrame();
        }
        if (!m_movie->errorText().empty())
            m_platform.log.warning("[Video_player] " + file + ": " + m_movie->errorText());
        m_movie.reset();
        if (m_controls) {
            m_controls->hide();
            m_controls->update(time(), false, 0.0);
        }
        if (image)
            image->texture.reset();
    }

    co_await engine::seconds(kTurnDelay);
    if (turns())
        m_platform.device.setOrientation(platform::Orientation::Portrait);
    if (window_videobackground)
        window_videobackground->setActive(false);
    m_playing = false;
}

} // namespace vilmora
