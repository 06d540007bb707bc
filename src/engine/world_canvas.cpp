/*
 * Builds the matrix that moves a canvas point's pivot to zero, flips y and applies the node's
 * world transform.
 */
#include "engine/world_canvas.h"

#include "engine/node.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 worldCanvasMatrix(const Node& canvasNode)
{
    const Rect rect = canvasNode.canvasRect();
    const glm::vec2 fraction = canvasNode.rectPart() ? canvasNode.rectPart()->pivot : glm::vec2(0.5f);
    const glm::vec2 pivot(rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y);
    // (x, y) -> (x - pivot.x, pivot.y - y, 0)
    glm::mat4 toLocal = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f));
    // Multiplied on the right, so the shift acts before the flip: with pivot (100, 50), (110, 30)
    // becomes (10, -20), then (10, 20).
    toLocal = glm::translate(toLocal, glm::vec3(-pivot, 0.0f));
    return canvasNode.worldMatrix() * toLocal;
}

} // namespace engine
