#pragma once
// Finds the node a script line names. A reference is a name or a '/'-separated path of names in
// order from an ancestor down to the node; levels between two names may be skipped
// ("creditos_panel/bt_voltar"), and a leading '/' puts the first name at the top level. Shown and
// hidden nodes count alike. When several nodes match, the one whose whole path is the reference
// wins, then one whose names are consecutive; otherwise the reference is ambiguous and the error
// lists every candidate so the script can give a longer path.

#include "platform/result.h"

#include <string_view>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace vilmora {

platform::Result<engine::Node*> resolveNode(engine::Scene& scene, std::string_view reference);

} // namespace vilmora
