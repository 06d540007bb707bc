#include "app/janela_mensagem.h"

#include "engine/node.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/text_layout.h"

#include <algorithm>

namespace vilmora {

void ajustarMensagem(engine::Text* msn_text)
{
    if (msn_text == nullptr)
        return;
    engine::Node* view = msn_text->node()->parent();
    auto* scroll = view ? view->component<engine::ScrollRect>() : nullptr;
    if (scroll == nullptr || !view->hasRect())
        return;
    const glm::vec2 viewSize = view->rect().sizeDelta;
    // Laid out with the real font metrics in a box of the view's width and unbounded height.
    const engine::LaidText laid =
        engine::layoutText(msn_text->text, msn_text->style(), {viewSize.x, 1e9f}, msn_text->metrics());
    const float needed = static_cast<float>(laid.lines.size()) * laid.lineHeight;
    msn_text->node()->rect().sizeDelta.y = std::max(viewSize.y, needed);
    scroll->setVerticalNormalizedPosition(1.0f);
}

} // namespace vilmora
