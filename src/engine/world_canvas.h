#pragma once
// Where a world-space canvas lies in the world: its canvas units (y down) sit in its node's own
// plane, x right and y up, with the rect's pivot at the node's origin, at the node's world
// transform. Used to draw such a canvas and to reach its elements with a finger.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <optional>

namespace engine {

class Camera;
class Node;

// Canvas units of the canvas node's rect to world coordinates.
glm::mat4 worldCanvasMatrix(const Node& canvasNode);
// The canvas point under a screen point, where the camera's ray meets the canvas's plane in front
// of the camera; none when it runs parallel to it or meets it behind.
std::optional<glm::vec2> screenToWorldCanvas(const Camera& camera, const Node& canvasNode, glm::vec2 screen);
// The screen point where a canvas point is seen; none behind the camera.
std::optional<glm::vec2> worldCanvasToScreen(const Camera& camera, const Node& canvasNode, glm::vec2 canvasPoint);

} // namespace engine
