/*
 * Keeps the text of an entry field and passes every edit through setText, which applies the limit,
 * drops edits that change nothing and notifies listeners.
 */
#include "engine/input_field.h"

namespace engine {

namespace {

// Number of code points in UTF-8 text.
std::size_t codePoints(const std::string& s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Cuts UTF-8 text after `limit` code points.
std::string truncated(const std::string& s, std::size_t limit)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so the cut falls only before a lead
        // byte: "éa" with limit 1 keeps both bytes of é.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == limit)
                return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

} // namespace

void InputField::setText(std::string text, Notify notify)
{
    if (characterLimit > 0 && codePoints(text) > static_cast<std::size_t>(characterLimit))
        text = truncated(text, static_cast<std::size_t>(characterLimit));
    // Compared after the cut, so typing into a full field raises no event.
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
    // Steps back over continuation bytes, so one call removes a whole code point.
    std::size_t cut = m_text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(m_text[cut]) & 0xC0) == 0x80)
        --cut;
    setText(m_text.substr(0, cut), Notify::Yes);
}

void InputField::endEdit()
{
    m_focused = false;
    onEndEdit.invoke(m_text);
}

} // namespace engine
