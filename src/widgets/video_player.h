#pragma once
// Video_player: the play button of a video slot; plays the slot's file full screen in landscape on
// the app's video backdrop and returns to portrait 1 s after the movie ends.

#include "engine/behaviour.h"
#include "widgets/widget_platform.h"

#include <string>

namespace engine {
class Button;
class Image;
class Node;
} // namespace engine

namespace vilmora {

class Video_player : public engine::Behaviour {
public:
    explicit Video_player(WidgetPlatform platform) : m_platform(platform) {}

    void awake() override;

    // Stores the full path of the video; the caller shows the widget.
    void setvideo(std::string url);
    // Bound to btplay: shows the backdrop, turns to landscape and plays `url` after 1 s.
    void gofullscreen();
    bool playing() const { return m_playing; }

    engine::Button* btplay = nullptr;
    std::string url;
    // The app's screen-filling backdrop, found by its name "window_videobackground" when awoken.
    engine::Node* window_videobackground = nullptr;

private:
    engine::Task play(std::string file);
    engine::Image& frameImage();

    WidgetPlatform m_platform;
    bool m_playing = false;
    bool m_warnedNoPlayer = false;
};

} // namespace vilmora
