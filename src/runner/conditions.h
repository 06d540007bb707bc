#pragma once
// Checks of a script's conditions against one node, with a description of what was there instead.

#include "runner/script.h"

#include <string>

namespace engine {
class Node;
}

namespace vilmora {

struct Observation {
    bool held = false;
    std::string found; // what the node showed, for the failure message
};

// The text a condition compares: the node's Text, an input field's text, or for a button or toggle
// the first Text below it. Null when the node has none.
const std::string* nodeText(const engine::Node& node);

Observation observe(const engine::Node& node, const Condition& condition);

// "<path> is hidden (<ancestor path> is not active)", naming what hides the node.
std::string describeHidden(const engine::Node& node);

} // namespace vilmora
