#include "app/janela_mensagem.h"

#include "engine/node.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"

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
    const float needed = static_cast<float>(msn_text->layoutLines(viewSize.x).size()) * msn_text->lineHeight();
    msn_text->node()->rect().sizeDelta.y = std::max(viewSize.y, needed);
    scroll->setVerticalNormalizedPosition(1.0f);
}

} // namespace vilmora
