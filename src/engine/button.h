#pragma once
// Button: runs its action list when tapped, while interactable.

#include "engine/action_list.h"
#include "engine/component.h"

namespace engine {

class Button : public Component {
public:
    static constexpr const char* kTypeName = "Button";

    bool interactable = true;
    ActionList onClick;

    // What a tap does: runs onClick when interactable and enabled; returns whether it ran.
    bool click()
    {
        if (!interactable || !enabled())
            return false;
        onClick.invoke();
        return true;
    }
};

} // namespace engine
