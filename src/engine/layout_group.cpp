/*
 * Lays the active children one after another along the group's axis and can then resize the node
 * to fit them.
 */
#include "engine/layout_group.h"

#include "engine/node.h"

namespace engine {

void LayoutGroup::apply()
{
    Node* self = node();
    if (!self)
        return;
    const bool vertical = direction == LayoutDirection::Vertical;
    const Rect own = self->canvasRect();
    float cursor = vertical ? padding.top : padding.left;
    bool any = false;
    for (std::size_t i = 0; i < self->childCount(); ++i) {
        Node* child = self->childAt(i);
        if (!child->activeSelf())
            continue;
        RectTransform& r = child->rect();
        // With both anchors at one point, sizeDelta is the child's own size, which the cursor
        // steps by.
        r.anchorMin = {0.0f, 0.0f};
        r.anchorMax = {0.0f, 0.0f};
        r.pivot = {0.0f, 0.0f};
        if (vertical) {
            if (controlChildWidth)
                r.sizeDelta.x = own.width - padding.left - padding.right;
            r.anchoredPosition = {padding.left, cursor};
            cursor += r.sizeDelta.y + spacing;
        } else {
            if (controlChildHeight)
                r.sizeDelta.y = own.height - padding.top - padding.bottom;
            r.anchoredPosition = {cursor, padding.top};
            cursor += r.sizeDelta.x + spacing;
        }
        any = true;
    }
    if (!fitContent)
        return;
    // The spacing after the last child is taken off: top 10, two children of 30 and spacing 5
    // bring the cursor to 80, so with bottom 10 the extent is 85.
    const float extent = (any ? cursor - spacing : cursor) + (vertical ? padding.bottom : padding.right);
    RectTransform& mine = self->rect();
    if (vertical)
        mine.sizeDelta.y += extent - own.height;
    else
        mine.sizeDelta.x += extent - own.width;
}

} // namespace engine
