#pragma once
// Video_player: the play button of a video slot; plays the slot's file full screen on the app's
// video backdrop. A device that turns shows it in landscape and returns to portrait 1 s after the
// movie ends; a window that cannot turn (a desktop) draws it upright, letterboxed to its width. A tap
// on the movie shows its controls for a few seconds: pause and resume, the position, and close.

#include "engine/behaviour.h"
#include "widgets/video_controls.h"
#include "widgets/widget_platform.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class Image;
class Node;
} // namespace engine

namespace platform {
class Movie;
}

namespace vilmora {

class Video_player : public engine::Behaviour {
public:
    explicit Video_player(WidgetPlatform platform) : m_platform(platform) {}

    void awake() override;

    // Stores the full path of the video; the caller shows the widget.
    void setvideo(std::string url);
    // Bound to btplay: shows the backdrop, turns to landscape where the device turns, and plays
    // `url` after 1 s.
    void gofullscreen();
    bool playing() const { return m_playing; }

    // The movie's controls: a tap shows them, and they act on the movie being played.
    void tocarNoFilme();
    void pausarOuRetomar();
    // Stops the movie; the screen comes back as at its end.
    void fecharVideo();

    engine::Button* btplay = nullptr;
    std::string url;
    // The app's screen-filling backdrop "window_videobackground", bound with the screen; without it
    // the movie plays unseen.
    engine::Node* window_videobackground = nullptr;

private:
    engine::Task play(std::string file);
    engine::Image& frameImage();
    bool turns() const;

    WidgetPlatform m_platform;
    std::shared_ptr<platform::Movie> m_movie; // while one plays
    std::optional<VideoControls> m_controls;
    bool m_playing = false;
    bool m_warnedNoPlayer = false;
};

} // namespace vilmora
