/*
 * Works out a node's rectangle from the outside in: the anchors' area in the parent, then the
 * size, then the pivot point, from which the top-left corner is measured back.
 */
#include "engine/rect.h"

namespace engine {

Rect RectTransform::placeIn(const Rect& parent) const
{
    const float ax0 = parent.x + anchorMin.x * parent.width;
    const float ax1 = parent.x + anchorMax.x * parent.width;
    const float ay0 = parent.y + anchorMin.y * parent.height;
    const float ay1 = parent.y + anchorMax.y * parent.height;
    Rect r;
    r.width = (ax1 - ax0) + sizeDelta.x;
    r.height = (ay1 - ay0) + sizeDelta.y;
    const float pivotX = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float pivotY = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    // With the default values in a parent 200 wide at x 0, both anchors fall on 100, the width is
    // 100 and x becomes 50.
    r.x = pivotX - pivot.x * r.width;
    r.y = pivotY - pivot.y * r.height;
    return r;
}

void RectTransform::stretchToParent()
{
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

} // namespace engine
