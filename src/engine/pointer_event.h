#pragma once
// PointerEvent: what a pointer hook receives. PointerEvents: which hooks a behaviour takes, so that
// UI events stop at it when they bubble up from the element under the pointer.

#include <glm/vec2.hpp>

namespace engine {

class Node;

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};      // canvas units
    glm::vec2 pressPosition{0.0f}; // where the press began
    glm::vec2 delta{0.0f};         // movement since the previous drag event
    float scrollDelta = 0;         // wheel steps, positive scrolls content up (towards its start)
    Node* pressed = nullptr;       // the element under the press
};

enum class PointerEvents : unsigned {
    None = 0,
    Down = 1,
    Up = 2,
    Click = 4,
    Drag = 8, // begin drag, drag and end drag
    Scroll = 16,
    All = 31,
};

constexpr PointerEvents operator|(PointerEvents a, PointerEvents b)
{
    return static_cast<PointerEvents>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasAny(PointerEvents set, PointerEvents wanted)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(wanted)) != 0;
}

} // namespace engine
