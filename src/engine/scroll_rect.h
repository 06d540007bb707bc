#pragma once
// ScrollRect: a viewport (its own node unless set) showing part of a larger content node, moved by
// drag and wheel. Content and viewport are rect nodes; the content's anchored position is what moves.
//
// Normalized position: 0..1 per axis of the scrollable range; vertical 1 is the top, 0 the bottom
// (the content's start is shown at 1); horizontal 0 is the left edge.

#include "engine/action_list.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/rect.h"

#include <glm/vec2.hpp>

namespace engine {

class Node;

class ScrollRect : public Component {
public:
    static constexpr const char* kTypeName = "ScrollRect";
    static constexpr float kWheelStep = 60.0f; // canvas units per wheel step

    Handle<Node> content;
    Handle<Node> viewport; // empty: the ScrollRect's own node
    bool horizontal = false;
    bool vertical = true;
    Signal<glm::vec2> onValueChanged;

    Node* viewportNode() const;
    Rect viewportRect() const;

    // Moves the content by a drag delta (canvas units), clamped to the scrollable range.
    void scrollBy(glm::vec2 delta);
    // Wheel steps move the content along the vertical axis (the horizontal one when only that scrolls).
    void scrollWheel(float steps);

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

private:
    glm::vec2 range() const; // scrollable extent per axis (>= 0)
};

} // namespace engine
