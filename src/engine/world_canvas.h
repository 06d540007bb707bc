#pragma once
// Where a world-space canvas lies in the world, for drawing it: its canvas units (y down) sit in its
// node's own plane, x right and y up, with the rect's pivot at the node's origin, at the node's
// world transform (the same placement that ui_raycast.h reaches with a finger).

#include <glm/mat4x4.hpp>

namespace engine {

class Node;

// Canvas units of the canvas node's rect to world coordinates.
glm::mat4 worldCanvasMatrix(const Node& canvasNode);

} // namespace engine
