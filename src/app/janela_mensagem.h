#pragma once
// The information window's message: it takes the height of its text (at least its view's), so that a
// long text scrolls inside the view, shown from its top.

namespace engine {
class Text;
}

namespace vilmora {

// Call after setting the message's text; does nothing when the message is not in a scrolling view.
void ajustarMensagem(engine::Text* msn_text);

} // namespace vilmora
