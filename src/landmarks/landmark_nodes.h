#pragma once
// Small node helpers shared by the landmark controllers.

#include "content/linguas.h"

#include <functional>

namespace engine {
class Button;
class Node;
} // namespace engine

namespace vilmora::landmark {

// Shows or hides a node, only when its own flag differs (null is ignored).
void show(engine::Node* node, bool shown);
// Shows the node of language `lg` and hides the other language's.
void showLanguage(engine::Node* pt, engine::Node* en, Linguas lg);
// Sets the opacity of the node's picture, text and canvas group, whichever it has.
void setOpacity(engine::Node* node, float alpha);
// Replaces the button's actions by one (null is ignored).
void onClick(engine::Button* button, std::function<void()> action);
void onClick(engine::Node* button, std::function<void()> action);

} // namespace vilmora::landmark
