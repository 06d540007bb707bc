/*
 * Places a tooltip above its marker, flipping y from bottom-up to top-down.
 */
#include "widgets/hide_tooltip_over_ui.h"

#include "engine/canvas.h"
#include "engine/engine.h"

namespace vilmora {

engine::Rect HideTooltipOverUI::tooltipRect(glm::vec2 textSize, glm::vec2 position, float screenHeight)
{
    // Text of 100 by 20 at (200, 300) on a height of 1080 gives x 145, y 740, width 110 and height
    // 25.
    return {position.x - textSize.x / 2 - 5, screenHeight - position.y - textSize.y - 20, textSize.x + 10,
            textSize.y + 5};
}

std::optional<engine::Rect> HideTooltipOverUI::OnDrawTooltip(glm::vec2 textSize, glm::vec2 position,
                                                             glm::vec2 pointer) const
{
    engine::Engine* e = engine();
    if (e && e->input().overUi(e->scene(), pointer))
        return std::nullopt;
    return tooltipRect(textSize, position, engine::Canvas::kReferenceSize.y);
}

} // namespace vilmora
