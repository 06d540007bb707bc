#pragma once
// The camera the AR view looks through: the scene's main camera, else one at the origin looking
// along -Z, with its projection for a view of `size` pixels.

#include <glm/mat4x4.hpp>

#include <QSize>

namespace engine {
class Scene;
}

namespace platform::qt {

struct ArViewCamera {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 rotation{1.0f}; // the camera's world rotation, for the light
    glm::vec3 position{0.0f}; // world
};
ArViewCamera arViewCamera(const engine::Scene& scene, QSize size);

} // namespace platform::qt
