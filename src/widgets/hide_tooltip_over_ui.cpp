/*
 * Places a map label's box and suppresses it while the pointer is over interface outside the map.
 * ligar runs at start and on each update until it finds the map, then registers a single draw
 * hook. From then on the map calls the hook, which asks OnDrawTooltip for a box or for none.
 */
#include "widgets/hide_tooltip_over_ui.h"

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/ui_raycast.h"
#include "platform/map.h"

namespace vilmora {

engine::Rect HideTooltipOverUI::tooltipRect(glm::vec2 textSize, glm::vec2 position, float screenHeight)
{
    // Flips y-up to y-down. With text 100 x 20 at (400, 300) and height 1080, the box is (345,
    // 740, 110, 25), ending 15 above the point.
    return {position.x - textSize.x / 2 - 5, screenHeight - position.y - textSize.y - 20, textSize.x + 10,
            textSize.y + 5};
}

void HideTooltipOverUI::ligar()
{
    if (control)
        return;
    node()->walk([this](engine::Node& n) {
        if (control)
            return;
        for (engine::Component* c : n.components<engine::Component>())
            if (auto* map = dynamic_cast<platform::Map*>(c)) {
                control = map;
                break;
            }
    });
    if (!control)
        return; // the map is put on the screen after it loads: tried again next frame
    // The hook may outlive this component, so it holds a handle instead of a bare pointer. Once
    // the handle is empty, the box uses the same numbers as tooltipRect, so change both together.
    engine::Handle<HideTooltipOverUI> self(this);
    control->addTooltipDrawHook([self](float w, float h, float x, float yUp, float px,
                                       float py) -> std::optional<platform::TooltipBox> {
        if (!self)
            return platform::TooltipBox{x - w / 2 - 5, engine::Canvas::kReferenceSize.y - yUp - h - 20, w + 10, h + 5};
        const auto box = self->OnDrawTooltip({w, h}, {x, yUp}, {px, py});
        if (!box)
            return std::nullopt;
        return platform::TooltipBox{box->x, box->y, box->width, box->height};
    });
}

bool HideTooltipOverUI::sobInterface(glm::vec2 point) const
{
    engine::Engine* e = engine();
    if (!e)
        return false;
    // Only the front candidate decides; interface lying beneath the map's layers does not hide the
    // label.
    const auto candidates = engine::uiCandidates(e->scene(), point);
    if (candidates.empty())
        return false;
    // The map's own layers (its background, tiles and pins) are not interface over it.
    for (const engine::Node* n = candidates.front(); n; n = n->parent())
        if (n == node())
            return false;
    return true;
}

std::optional<engine::Rect> HideTooltipOverUI::OnDrawTooltip(glm::vec2 textSize, glm::vec2 position,
                                                             glm::vec2 pointer) const
{
    if (sobInterface(pointer))
        return std::nullopt;
    return tooltipRect(textSize, position, engine::Canvas::kReferenceSize.y);
}

} // namespace vilmora
