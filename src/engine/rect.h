#pragma once
// Rect: an axis-aligned rectangle in canvas units (origin top-left, y grows down).
// RectTransform: the rect part of a node, placing it inside its parent's rect.

#include <glm/vec2.hpp>

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool contains(glm::vec2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    glm::vec2 centre() const { return {x + width / 2, y + height / 2}; }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
};

// Anchors and pivot are fractions of the parent's rect and of the own rect, (0,0) top-left and
// (1,1) bottom-right. The anchors give a reference area in the parent; `sizeDelta` is added to its
// size, and the pivot sits at the anchors' reference point (interpolated by the pivot) plus
// `anchoredPosition`. Scale and rotation of the node do not change its rect.
struct RectTransform {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};

    // The rect inside a parent rect.
    Rect placeIn(const Rect& parent) const;
    // Sets anchors, pivot and size so that the rect covers the whole parent.
    void stretchToParent();
};

} // namespace engine
