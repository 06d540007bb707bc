/*
 * Adds up the normals of the triangles around each vertex and scales each sum to unit length.
 */
#include "platform/qt/mesh_normals.h"

#include <glm/geometric.hpp>

#include <array>
#include <cstdint>

namespace platform::qt {

namespace {

glm::vec3 toVec(const std::array<float, 3>& a)
{
    return {a[0], a[1], a[2]};
}

} // namespace

std::vector<glm::vec3> smoothNormals(const Mesh& mesh)
{
    const std::size_t n = mesh.positions.size();
    std::vector<glm::vec3> sum(n, glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= n || b >= n || c >= n)
            continue;
        // The cross product is twice the triangle's area long, so large faces weigh more than
        // small ones.
        const glm::vec3 face = glm::cross(toVec(mesh.positions[b]) - toVec(mesh.positions[a]),
                                          toVec(mesh.positions[c]) - toVec(mesh.positions[a]));
        sum[a] += face;
        sum[b] += face;
        sum[c] += face;
    }
    for (glm::vec3& v : sum) {
        const float len = glm::length(v);
        // A zero sum, from no faces or from ones that cancel, cannot be normalized.
        v = len > 0 ? v / len : glm::vec3(0, 0, 1);
    }
    return sum;
}

} // namespace platform::qt
