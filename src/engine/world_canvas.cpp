#include "engine/world_canvas.h"

#include "engine/camera.h"
#include "engine/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

glm::mat4 worldCanvasMatrix(const Node& canvasNode)
{
    const Rect rect = canvasNode.canvasRect();
    const glm::vec2 fraction = canvasNode.rectPart() ? canvasNode.rectPart()->pivot : glm::vec2(0.5f);
    const glm::vec2 pivot(rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y);
    // (x, y) -> (x - pivot.x, pivot.y - y, 0)
    glm::mat4 toLocal = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f));
    toLocal = glm::translate(toLocal, glm::vec3(-pivot, 0.0f));
    return canvasNode.worldMatrix() * toLocal;
}

std::optional<glm::vec2> screenToWorldCanvas(const Camera& camera, const Node& canvasNode, glm::vec2 screen)
{
    const glm::mat4 toWorld = worldCanvasMatrix(canvasNode);
    const glm::vec3 origin(toWorld[3]);
    const glm::vec3 normal = glm::cross(glm::vec3(toWorld[0]), glm::vec3(toWorld[1]));
    const Ray ray = camera.screenPointToRay(screen);
    const float along = glm::dot(ray.direction, normal);
    if (std::abs(along) < 1e-9f)
        return std::nullopt;
    const float distance = glm::dot(origin - ray.origin, normal) / along;
    if (!(distance > 0))
        return std::nullopt;
    const glm::vec4 local = glm::inverse(toWorld) * glm::vec4(ray.origin + ray.direction * distance, 1.0f);
    return glm::vec2(local);
}

std::optional<glm::vec2> worldCanvasToScreen(const Camera& camera, const Node& canvasNode, glm::vec2 canvasPoint)
{
    const glm::vec3 world(worldCanvasMatrix(canvasNode) * glm::vec4(canvasPoint, 0.0f, 1.0f));
    const glm::vec3 screen = camera.worldToScreenPoint(world);
    if (!(screen.z > 0))
        return std::nullopt;
    return glm::vec2(screen);
}

} // namespace engine
