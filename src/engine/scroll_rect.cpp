/*
 * Scrolls by shifting the content's anchoredPosition and measuring the result in canvas units.
 * range tells how far the content can travel; scrollBy and setNormalizedPosition use it to correct
 * the offset between the corners of content and viewport, then fire onValueChanged. The wheel goes
 * through scrollBy.
 */
#include "engine/scroll_rect.h"

#include "engine/node.h"

#include <algorithm>

namespace engine {

Node* ScrollRect::viewportNode() const
{
    if (Node* v = viewport.get())
        return v;
    return node();
}

Rect ScrollRect::viewportRect() const
{
    Node* v = viewportNode();
    return v ? v->canvasRect() : Rect{};
}

glm::vec2 ScrollRect::range() const
{
    Node* c = content.get();
    if (!c)
        return {0.0f, 0.0f};
    const Rect content = c->canvasRect();
    const Rect view = viewportRect();
    // Content 1500 high in a view 600 high gives 900; content smaller than the view gives 0.
    return {std::max(0.0f, content.width - view.width), std::max(0.0f, content.height - view.height)};
}

void ScrollRect::scrollBy(glm::vec2 delta)
{
    Node* c = content.get();
    if (!c)
        return;
    if (!horizontal)
        delta.x = 0;
    if (!vertical)
        delta.y = 0;
    c->rect().anchoredPosition += delta;
    // Keep the content covering the viewport: its offset from the viewport's corner stays in [-range, 0].
    const glm::vec2 limit = range();
    const glm::vec2 offset = c->canvasRect().position() - viewportRect().position();
    // With a limit of 900, an offset of -950 is clamped to -900 and the content moves back by 50.
    const glm::vec2 clamped{std::clamp(offset.x, -limit.x, 0.0f), std::clamp(offset.y, -limit.y, 0.0f)};
    c->rect().anchoredPosition += clamped - offset;
    onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::scrollWheel(float steps)
{
    if (vertical)
        scrollBy({0.0f, steps * kWheelStep});
    else if (horizontal)
        scrollBy({steps * kWheelStep, 0.0f});
}

glm::vec2 ScrollRect::normalizedPosition() const
{
    Node* c = content.get();
    if (!c)
        return {0.0f, 1.0f};
    const glm::vec2 limit = range();
    const glm::vec2 offset = c->canvasRect().position() - viewportRect().position();
    // An axis with nothing to scroll reports its start, which also avoids dividing by zero.
    const float x = limit.x > 0 ? std::clamp(-offset.x / limit.x, 0.0f, 1.0f) : 0.0f;
    // The axis is flipped: an offset of -225 out of 900 gives 1 - 0.25 = 0.75.
    const float y = limit.y > 0 ? 1.0f - std::clamp(-offset.y / limit.y, 0.0f, 1.0f) : 1.0f;
    return {x, y};
}

void ScrollRect::setNormalizedPosition(glm::vec2 position)
{
    Node* c = content.get();
    if (!c)
        return;
    const glm::vec2 limit = range();
    const glm::vec2 offset = c->canvasRect().position() - viewportRect().position();
    // The inverse of normalizedPosition: 0.75 with a limit of 900 asks for an offset of -225.
    const glm::vec2 wanted{-std::clamp(position.x, 0.0f, 1.0f) * limit.x,
                           -(1.0f - std::clamp(position.y, 0.0f, 1.0f)) * limit.y};
    c->rect().anchoredPosition += wanted - offset;
    onValueChanged.invoke(normalizedPosition());
}

} // namespace engine
