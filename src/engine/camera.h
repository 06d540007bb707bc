#pragma once
// Camera: a perspective view from its node (looking along the node's local -Z, up +Y) onto a screen
// of `screenSize` canvas units (origin top-left, y down). Converts between screen and world and
// makes the rays used for taps on 3D objects.

#include "engine/collider.h"
#include "engine/component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Camera : public Component {
public:
    static constexpr const char* kTypeName = "Camera";

    bool isMain = false;
    float fieldOfView = 60.0f; // vertical, degrees
    float nearPlane = 0.1f;
    float farPlane = 1000.0f;
    glm::vec2 screenSize{1080.0f, 1920.0f};

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    // A ray from the camera through a screen point.
    Ray screenPointToRay(glm::vec2 point) const;
    // Screen point (x, y) and distance in front of the camera (z; negative behind it).
    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    // The world point at screen (x, y) and distance z in front of the camera.
    glm::vec3 screenToWorldPoint(glm::vec3 screen) const;
};

} // namespace engine
