/*
 * Builds the view and projection matrices from the node's pose and uses the same pair in both
 * directions. A world point taken to the screen and back with its z therefore lands where it
 * started, within rounding. Without a node the camera stands unrotated at the origin.
 */
#include "engine/camera.h"

#include "engine/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 Camera::viewMatrix() const
{
    if (!node())
        return glm::mat4(1.0f);
    // Scale is left out, so a scaled parent cannot stretch the view.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), node()->worldPosition()) * glm::mat4_cast(node()->worldRotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const
{
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

Ray Camera::screenPointToRay(glm::vec2 point) const
{
    const glm::mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
    const float x = 2.0f * point.x / screenSize.x - 1.0f;
    // Screen y grows downwards but clip y upwards, hence the flip: on a 1080 x 1920 screen, (540,
    // 480) becomes (0, 0.5).
    const float y = 1.0f - 2.0f * point.y / screenSize.y;
    glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(x, y, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    Ray ray;
    ray.origin = node() ? node()->worldPosition() : glm::vec3(0.0f);
    ray.direction = glm::normalize(glm::vec3(farPoint - nearPoint));
    return ray;
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const
{
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // The point lies in the camera's own plane, where the division below has no result.
    if (clip.w == 0)
        return {0.0f, 0.0f, -view.z};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x + 1.0f) / 2.0f * screenSize.x, (1.0f - ndc.y) / 2.0f * screenSize.y, -view.z};
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 screen) const
{
    const Ray ray = screenPointToRay({screen.x, screen.y});
    const glm::vec3 forward = node() ? node()->worldRotation() * glm::vec3(0.0f, 0.0f, -1.0f) : glm::vec3(0, 0, -1);
    // z is depth along the view axis, not along the slanted ray: with a cosine of 0.5, depth 10
    // lies 20 units along the ray.
    const float along = glm::dot(ray.direction, forward);
    return ray.origin + ray.direction * (along != 0 ? screen.z / along : 0.0f);
}

} // namespace engine
