#pragma once
// InputField: a one-line text entry. A tap focuses it; typed text arrives through typeText (from
// the window or the script runner) and endEdit closes the entry.

#include "engine/action_list.h"
#include "engine/component.h"

#include <string>

namespace engine {

class InputField : public Component {
public:
    static constexpr const char* kTypeName = "InputField";

    bool interactable = true;
    std::string placeholder;
    int characterLimit = 0; // 0: no limit
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return m_text; }
    void setText(std::string text, Notify notify = Notify::No);
    // Appends at the end of the text, as typing does, and notifies onValueChanged.
    void typeText(const std::string& typed);
    void deleteBackward();
    // Leaves the field and notifies onEndEdit with the text.
    void endEdit();

    bool focused() const { return m_focused; }
    void focus() { m_focused = true; }
    bool click()
    {
        if (!interactable || !enabled())
            return false;
        focus();
        return true;
    }

private:
    std::string m_text;
    bool m_focused = false;
};

} // namespace engine
