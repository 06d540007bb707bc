#pragma once
// LayoutGroup: stacks the active rect children of its node vertically or horizontally, with padding
// and spacing, and optionally sizes its node to fit them (so that a list inside a ScrollRect scrolls).
//
// Each child is placed at the start of its row with its own size (sizeDelta); with controlChildWidth
// (vertical) or controlChildHeight (horizontal) the child is stretched across the group instead.
// Children are re-anchored top-left with a top-left pivot when the layout is applied.

#include "engine/component.h"

namespace engine {

enum class LayoutDirection { Vertical, Horizontal };

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public Component {
public:
    static constexpr const char* kTypeName = "LayoutGroup";

    LayoutDirection direction = LayoutDirection::Vertical;
    float spacing = 0;
    Padding padding;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    // Sets the node's own size along the stacking axis to the stacked extent.
    bool fitContent = false;

    // Places the children now (Scene::applyLayout calls it deepest first).
    void apply();
};

} // namespace engine
