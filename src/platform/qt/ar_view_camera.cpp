/*
 * Combines the main camera's view matrix and its node's world pose with a perspective projection
 * shaped to the view; without a camera, the struct's identity defaults stand.
 */
#include "platform/qt/ar_view_camera.h"

#include "engine/camera.h"
#include "engine/node.h"
#include "engine/scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform::qt {

ArViewCamera arViewCamera(const engine::Scene& scene, QSize size)
{
    ArViewCamera result;
    // A view of zero height gets aspect 1, which avoids dividing by zero.
    const float aspect = size.height() > 0 ? static_cast<float>(size.width()) / static_cast<float>(size.height()) : 1.0f;
    if (const engine::Camera* camera = scene.mainCamera()) {
        result.view = camera->viewMatrix();
        result.projection = glm::perspective(glm::radians(camera->fieldOfView), aspect, camera->nearPlane, camera->farPlane);
        if (camera->node()) {
            result.rotation = glm::mat4_cast(camera->node()->worldRotation());
            result.position = camera->node()->worldPosition();
        }
    } else {
        // Only the lens values come from this default camera; the identity view already looks
        // along -Z.
        const engine::Camera fallback;
        result.projection = glm::perspective(glm::radians(fallback.fieldOfView), aspect, fallback.nearPlane, fallback.farPlane);
    }
    return result;
}

} // namespace platform::qt
