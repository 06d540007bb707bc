#pragma once
// Small null-tolerant helpers the controllers of every subsystem use on the screen elements bound to
// their fields: showing and hiding, setting texts, replacing button actions and scrolling views to
// their top.

#include "engine/button.h"
#include "engine/node.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine::ui {

inline void show(Node* node)
{
    if (node)
        node->setActive(true);
}
inline void hide(Node* node)
{
    if (node)
        node->setActive(false);
}
inline void setShown(Node* node, bool shown)
{
    if (node)
        node->setActive(shown);
}
// Shows or hides the node a component sits on.
inline void show(Component* c)
{
    if (c)
        show(c->node());
}
inline void hide(Component* c)
{
    if (c)
        hide(c->node());
}

inline void setText(Text* text, std::string value)
{
    if (text)
        text->setText(std::move(value));
}

// Sets each element to what `texto` gives for its key (a language's section of the app's texts).
inline void setTexts(std::initializer_list<std::pair<std::string_view, Text*>> elements,
                     const std::function<std::string(std::string_view)>& texto)
{
    for (const auto& [key, text] : elements)
        setText(text, texto(key));
}

// Empties the button's action list, then gives it exactly this action.
inline void setAction(Button* button, std::function<void()> action)
{
    if (button)
        button->onClick.replace(std::move(action));
}

// The same, for an action that calls back into `owner` (the controller that sets it): once the owner
// is destroyed, a tap does nothing.
inline void setAction(Button* button, const Object* owner, std::function<void()> action)
{
    if (button)
        button->onClick.replace([life = owner->lifeToken(), action = std::move(action)] {
            if (!life.expired())
                action();
        });
}

inline void scrollToTop(ScrollRect* view)
{
    if (view)
        view->setVerticalNormalizedPosition(1.0f);
}

} // namespace engine::ui
