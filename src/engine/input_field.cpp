#include "engine/input_field.h"

#include "platform/utf8.h"

namespace engine {

void InputField::setText(std::string text, Notify notify)
{
    // The limit counts code points, each malformed byte as one, and never cuts one in two.
    if (characterLimit > 0)
        text.resize(platform::utf8::offsetOf(text, static_cast<std::size_t>(characterLimit)));
    if (text == m_text)
        return;
    m_text = std::move(text);
    if (notify == Notify::Yes)
        onValueChanged.invoke(m_text);
}

void InputField::typeText(const std::string& typed)
{
    setText(m_text + typed, Notify::Yes);
}

void InputField::deleteBackward()
{
    if (m_text.empty())
        return;
    setText(m_text.substr(0, platform::utf8::lastStart(m_text)), Notify::Yes);
}

void InputField::endEdit()
{
    m_focused = false;
    onEndEdit.invoke(m_text);
}

} // namespace engine
