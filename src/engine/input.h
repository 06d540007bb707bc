#pragma once
// Input: pointer and touch events in canvas units from the window or the script runner, queued and
// dispatched once per frame; plus the touch state of the current frame for behaviours that poll it.
//
// Routing: a press goes to the UI element under it (see ui_raycast.h); a tap (press and release on
// the same element with no drag) reaches the element that takes clicks; moving more than
// kDragThreshold turns the press into a drag of the nearest ScrollRect or drag-taking behaviour.
// When no UI element is under the press, a ray from the main camera picks the nearest Collider and
// that node's behaviours get press, release and click (and the drags, when one of them takes drags).

#include "engine/object.h"
#include "engine/pointer_event.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <vector>

namespace engine {

class Node;
class Scene;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr float kDragThreshold = 10.0f; // canvas units

    void pointerDown(int id, float x, float y);
    void pointerMove(int id, float x, float y);
    void pointerUp(int id, float x, float y);
    // `delta` in wheel steps; positive moves the content towards its start.
    void scroll(float x, float y, float delta);

    // The touches of this frame: began, moved or stationary, and those ended this frame.
    std::size_t touchCount() const { return m_touches.size(); }
    const Touch& touch(std::size_t index) const { return m_touches.at(index); }
    const std::vector<Touch>& touches() const { return m_touches; }
    // The wheel steps of this frame, wherever the pointer was (0 on a phone), for behaviours that
    // poll the wheel's axis.
    float scrollDelta() const { return m_scrollDelta; }
    // Whether a UI element lies under the point (for behaviours that ignore input over the UI).
    bool overUi(Scene& scene, glm::vec2 point) const;

    // Used by the frame loop: delivers the queued events in order and rebuilds the touch state.
    void dispatch(Scene& scene);
    std::size_t pending() const { return m_queue.size(); }

private:
    enum class Kind { Down, Move, Up, Scroll };
    struct Event {
        Kind kind;
        int id;
        glm::vec2 position;
        float delta;
    };
    struct Press {
        int id;
        glm::vec2 pressPosition;
        glm::vec2 lastPosition;
        Handle<Node> target;    // UI element under the press (bubbling source)
        Handle<Node> downNode;  // receiver of press/release
        Handle<Node> clickNode; // what takes the tap, if anything
        Handle<Node> dragNode;  // ScrollRect or drag-taking behaviour
        Handle<Node> collider;  // world hit when no UI was under the press
        bool dragging = false;
    };

    float m_scrollDelta = 0.0f;

    void onDown(Scene& scene, const Event& e);
    void onMove(Scene& scene, const Event& e);
    void onUp(Scene& scene, const Event& e);
    void onScroll(Scene& scene, const Event& e);
    Press* press(int id);
    void setTouch(int id, glm::vec2 position, TouchPhase phase);

    std::vector<Event> m_queue;
    std::vector<Press> m_presses;
    std::vector<Touch> m_touches;
};

} // namespace engine
