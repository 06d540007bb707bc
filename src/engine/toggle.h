#pragma once
// Toggle: an on/off switch; a tap flips it.

#include "engine/action_list.h"
#include "engine/component.h"

namespace engine {

class Toggle : public Component {
public:
    static constexpr const char* kTypeName = "Toggle";

    bool interactable = true;
    Signal<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    // Notifies listeners only when the value changes and `notify` says so.
    void setIsOn(bool on, Notify notify = Notify::Yes)
    {
        if (on == m_isOn)
            return;
        m_isOn = on;
        if (notify == Notify::Yes)
            onValueChanged.invoke(on);
    }
    bool click()
    {
        if (!interactable || !enabled())
            return false;
        setIsOn(!m_isOn);
        return true;
    }

private:
    bool m_isOn = false;
};

} // namespace engine
