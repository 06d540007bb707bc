#pragma once
// VideoControls: what a tap on a playing movie brings up for a few seconds, built under the movie's
// frame node so that they turn with it: pause and resume ("bt_pausa", its two bars or the play
// picture), the position bar ("barra_posicao" with its filled part "posicao") and the close button
// ("bt_fecharvideo").

#include <functional>

namespace engine {
class Button;
class Image;
class Node;
} // namespace engine

namespace vilmora {

class VideoControls {
public:
    static constexpr double kShownSeconds = 3.0; // after the last tap

    // Builds the controls under `frame`, in place of any made there before.
    VideoControls(engine::Node& frame, std::function<void()> pauseOrResume, std::function<void()> close);

    // A tap on the movie: shows the controls until kShownSeconds after `now`.
    void showUntil(double now) { m_until = now + kShownSeconds; }
    void hide() { m_until = -1; }
    // Once a frame: shown or hidden by the time, the pause button as `paused` says, the bar at
    // `fraction` (0 to 1) of its length.
    void update(double now, bool paused, double fraction);
    bool shown() const;

private:
    engine::Node* m_root = nullptr;
    engine::Node* m_bars = nullptr;    // the pause picture
    engine::Node* m_play = nullptr;    // the resume picture
    engine::Node* m_filled = nullptr;
    double m_until = -1;
};

} // namespace vilmora
