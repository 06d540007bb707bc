/*
 * Tests rays against boxes and spheres in the collider's local space, where the shape is
 * axis-aligned and centred on the origin. The scene-wide search asks each enabled collider on an
 * active node and keeps the smallest distance. A ray that starts inside a shape hits it at
 * distance 0.
 */
#include "engine/collider.h"

#include "engine/node.h"
#include "engine/scene.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::optional<float> Collider::raycast(const Ray& ray) const
{
    if (!node())
        return std::nullopt;
    // In the collider's local space the ray keeps its parameter, so t stays a world distance.
    const glm::mat4 inverse = glm::inverse(node()->worldMatrix());
    const glm::vec3 o = glm::vec3(inverse * glm::vec4(ray.origin, 1.0f)) - centre;
    // With w = 0 the direction ignores translation. It must not be normalised: its changed length
    // is what keeps t in world units under scaling.
    const glm::vec3 d = glm::vec3(inverse * glm::vec4(ray.direction, 0.0f));
    if (shape == ColliderShape::Sphere) {
        // Solves a*t*t + b*t + c = 0. From z = -5 towards +z with radius 0.5: a = 1, b = -10, c =
        // 24.75, disc = 1, so t0 = 4.5.
        const float a = glm::dot(d, d);
        const float b = 2 * glm::dot(o, d);
        const float c = glm::dot(o, o) - radius * radius;
        const float disc = b * b - 4 * a * c;
        if (a == 0 || disc < 0)
            return std::nullopt;
        const float root = std::sqrt(disc);
        const float t0 = (-b - root) / (2 * a), t1 = (-b + root) / (2 * a);
        if (t0 >= 0)
            return t0;
        if (t1 >= 0)
            return 0.0f; // the ray starts inside
        return std::nullopt;
    }
    const glm::vec3 half = size * 0.5f;
    // The ray is inside the box from the last entry (tNear) to the first exit (tFar) over the
    // three axes.
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, so it only has to start between
        // them; dividing would blow up.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < -half[axis] || o[axis] > half[axis])
                return std::nullopt;
            continue;
        }
        float t1 = (-half[axis] - o[axis]) / d[axis];
        float t2 = (half[axis] - o[axis]) / d[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar)
            return std::nullopt;
    }
    // The whole box is behind the origin.
    if (tFar < 0)
        return std::nullopt;
    return std::max(tNear, 0.0f);
}

std::optional<RaycastHit> raycast(Scene& scene, const Ray& ray)
{
    std::optional<RaycastHit> best;
    scene.forEachNode([&](Node& n) {
        if (!n.activeInHierarchy())
            return;
        for (Collider* c : n.components<Collider>()) {
            if (!c->enabled())
                continue;
            // On equal distances the collider visited first stays.
            if (auto t = c->raycast(ray); t && (!best || *t < best->distance))
                best = RaycastHit{c, *t};
        }
    });
    return best;
}

} // namespace engine
