#pragma once
// Tweens: moves a node over time. A rect node moves its anchored position (x, y), any other node its
// local position. The last step lands exactly on the target and the completion action runs once.
// A new move of the same node replaces the running one (whose completion then never runs).

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/object.h"

namespace platform {
class Log;
}

namespace engine {

class Node;

enum class Ease { Linear, InOutQuad, OutQuad };

using TweenId = std::uint64_t;

class Tweens {
public:
    // Starts at the current frame time; `duration` in seconds (0 lands on the next tween step).
    TweenId move(Node& node, glm::vec3 target, double duration, std::function<void()> onComplete = {},
                 Ease ease = Ease::Linear);
    // Moves only the horizontal coordinate (the slide-in of a panel); the other axes stay free.
    TweenId moveX(Node& node, float x, double duration, std::function<void()> onComplete = {},
                  Ease ease = Ease::Linear);
    TweenId moveY(Node& node, float y, double duration, std::function<void()> onComplete = {},
                  Ease ease = Ease::Linear);

    // Stops the node's move without running its completion.
    void cancel(const Node& node);
    bool moving(const Node& node) const;
    std::size_t count() const { return m_tweens.size(); }

    // Used by the frame loop. Completion actions that throw are logged there.
    void setLog(platform::Log* log) { m_log = log; }
    void setTime(double now) { m_now = now; }
    void advance(double now);

private:
    enum class Axes { All, X, Y };
    TweenId start(Node& node, glm::vec3 target, Axes axes, double duration,
                  std::function<void()> onComplete, Ease ease);

    struct Tween {
        TweenId id;
        Handle<Node> node;
        glm::vec3 from;
        glm::vec3 to;
        Axes axes;
        double startTime;
        double duration;
        Ease ease;
        std::function<void()> onComplete;
    };
    std::vector<Tween> m_tweens;
    TweenId m_nextId = 1;
    double m_now = 0;
    platform::Log* m_log = nullptr;
};

} // namespace engine
