#pragma once
// MouseDragBehaviour: notes where a drag began and ended, and tells whether a rectangle lies wholly
// on the screen.

#include "engine/behaviour.h"
#include "engine/rect.h"

#include <glm/vec2.hpp>

namespace vilmora {

class MouseDragBehaviour : public engine::Behaviour {
public:
    MouseDragBehaviour() { setPointerEvents(engine::PointerEvents::Drag); }

    glm::vec2 lastMousePosition{0.0f};

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;

    // Every corner of `rect` (screen units) inside [0, width) x [0, height).
    static bool IsRectInsideScreen(const engine::Rect& rect, glm::vec2 screenSize);
};

} // namespace vilmora
