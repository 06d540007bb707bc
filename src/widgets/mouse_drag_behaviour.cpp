/*
 * Logs both ends of a drag, keeps the position where it began, and offers a separate bounds test
 * for rectangles.
 */
#include "widgets/mouse_drag_behaviour.h"

#include "engine/engine.h"
#include "platform/log.h"

namespace vilmora {

void MouseDragBehaviour::onBeginDrag(const engine::PointerEvent& event)
{
    engine()->log().info("Begin Drag");
    lastMousePosition = event.position;
}

void MouseDragBehaviour::onEndDrag(const engine::PointerEvent&) { engine()->log().info("End Drag"); }

bool MouseDragBehaviour::IsRectInsideScreen(const engine::Rect& rect, glm::vec2 screenSize)
{
    const glm::vec2 corners[] = {{rect.x, rect.y},
                                 {rect.x + rect.width, rect.y},
                                 {rect.x, rect.y + rect.height},
                                 {rect.x + rect.width, rect.y + rect.height}};
    // The far edges are exclusive: on a screen 100 wide, a rectangle at x 0 with width 100 has a
    // corner at 100 and fails.
    for (glm::vec2 c : corners)
        if (c.x < 0 || c.x >= screenSize.x || c.y < 0 || c.y >= screenSize.y)
            return false;
    return true;
}

} // namespace vilmora
