#pragma once
// Finds the node a script line names. A reference is a name or a '/'-separated path whose trailing
// names must match (a leading '/' anchors it at a top-level node); shown and hidden nodes count
// alike. When several nodes match, one whose whole path is the reference wins; otherwise the
// reference is ambiguous and the error lists every candidate so the script can give a longer path.

#include "platform/result.h"

#include <string_view>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace vilmora {

platform::Result<engine::Node*> resolveNode(engine::Scene& scene, std::string_view reference);

} // namespace vilmora
