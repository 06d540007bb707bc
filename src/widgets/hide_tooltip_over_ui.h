#pragma once
// HideTooltipOverUI: decides where a map marker's tooltip is drawn, and that it is not drawn while
// the pointer is over an interface element. The map gives the measured text and the marker's point
// (y up from the bottom of the screen, as the map measures it).

#include "engine/behaviour.h"
#include "engine/rect.h"

#include <glm/vec2.hpp>

#include <optional>

namespace vilmora {

class HideTooltipOverUI : public engine::Behaviour {
public:
    // The tooltip's box on the screen (y down), or none while the pointer is over the interface.
    std::optional<engine::Rect> OnDrawTooltip(glm::vec2 textSize, glm::vec2 position, glm::vec2 pointer) const;

    static engine::Rect tooltipRect(glm::vec2 textSize, glm::vec2 position, float screenHeight);
};

} // namespace vilmora
