#pragma once
// Collider: a box or sphere in the node's local space, hit by rays from the camera.

#include "engine/component.h"

#include <glm/vec3.hpp>

#include <optional>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
};

enum class ColliderShape { Box, Sphere };

class Collider : public Component {
public:
    static constexpr const char* kTypeName = "Collider";

    ColliderShape shape = ColliderShape::Box;
    glm::vec3 centre{0.0f};
    glm::vec3 size{1.0f}; // box
    float radius = 0.5f;  // sphere

    // Distance along the ray (world units) to the first hit, if any; respects the node's transform.
    std::optional<float> raycast(const Ray& ray) const;
};

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
};

class Scene;
// The nearest enabled collider on an active node hit by the ray.
std::optional<RaycastHit> raycast(Scene& scene, const Ray& ray);

} // namespace engine
