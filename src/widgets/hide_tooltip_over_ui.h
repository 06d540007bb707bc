#pragma once
// HideTooltipOverUI: decides where a map marker's label card is drawn, and that it is not drawn
// where an interface element lies over the map. It sits on the map's object and joins the map's
// label drawing (the map below its object) once the map is there. The map gives the measured text
// and the point (y up from the bottom of the screen, as the map measures it).

#include "engine/behaviour.h"
#include "engine/rect.h"

#include <glm/vec2.hpp>

#include <optional>

namespace platform {
class Map;
}

namespace vilmora {

class HideTooltipOverUI : public engine::Behaviour {
public:
    void start() override { ligar(); }
    void update() override { ligar(); }

    // The tooltip's box on the screen (y down), or none while the pointer is over the interface.
    std::optional<engine::Rect> OnDrawTooltip(glm::vec2 textSize, glm::vec2 position, glm::vec2 pointer) const;

    static engine::Rect tooltipRect(glm::vec2 textSize, glm::vec2 position, float screenHeight);

    // The map control whose label drawing this filter joined, or null before it has.
    platform::Map* control = nullptr;

private:
    void ligar();
    // An interface element, not the map itself, is the topmost thing under the point.
    bool sobInterface(glm::vec2 point) const;
};

} // namespace vilmora
