/*
 * Builds three meshes in code, each with a normal per position and a triangle index list. The cube
 * and the quad are put together from addFace squares, while the sphere is a grid of rings and
 * segments. builtinMesh makes all three on its first call, whichever name is asked for, and then
 * hands out pointers to those same objects, which callers do not own.
 */
#include "platform/qt/builtin_meshes.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <numbers>

namespace platform::qt {

namespace {

// Appends a square half a unit out along `normal`, with `u` and `v` reaching from its centre to
// its edges. The callers choose them so that u cross v points along the normal. Faces share no
// corners, since each needs its own normal there: the cube ends up with 24 vertices and 36
// indices.
void addFace(Mesh& mesh, glm::vec3 normal, glm::vec3 u, glm::vec3 v)
{
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    const glm::vec3 centre = normal * 0.5f;
    const glm::vec3 corners[4] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
    for (const glm::vec3& p : corners) {
        mesh.positions.push_back({p.x, p.y, p.z});
        mesh.normals.push_back({normal.x, normal.y, normal.z});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.indices.push_back(base + i);
}

Mesh makeCube()
{
    Mesh mesh;
    const float h = 0.5f;
    addFace(mesh, {1, 0, 0}, {0, 0, -h}, {0, h, 0});
    addFace(mesh, {-1, 0, 0}, {0, 0, h}, {0, h, 0});
    addFace(mesh, {0, 1, 0}, {h, 0, 0}, {0, 0, -h});
    addFace(mesh, {0, -1, 0}, {h, 0, 0}, {0, 0, h});
    addFace(mesh, {0, 0, 1}, {h, 0, 0}, {0, h, 0});
    addFace(mesh, {0, 0, -1}, {-h, 0, 0}, {0, h, 0});
    return mesh;
}

Mesh makeQuad()
{
    Mesh mesh;
    addFace(mesh, {0, 0, 1}, {0.5f, 0, 0}, {0, 0.5f, 0});
    for (auto& p : mesh.positions)
        p[2] = 0; // in the z = 0 plane, facing +z
    return mesh;
}

Mesh makeSphere()
{
    Mesh mesh;
    constexpr int kRings = 16, kSegments = 24;
    for (int r = 0; r <= kRings; ++r) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(r) / kRings;
        // Runs up to s == kSegments, storing the first column again at the full turn, so a row
        // holds 25 vertices. The indices below rely on that stride: r = 1, s = 0 gives a = 25 and
        // b = 50.
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            mesh.positions.push_back({n.x * 0.5f, n.y * 0.5f, n.z * 0.5f});
            mesh.normals.push_back({n.x, n.y, n.z});
        }
    }
    for (std::uint32_t r = 0; r < kRings; ++r)
        for (std::uint32_t s = 0; s < kSegments; ++s) {
            const std::uint32_t a = r * (kSegments + 1) + s, b = a + kSegments + 1;
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1})
                mesh.indices.push_back(i);
        }
    return mesh;
}

} // namespace

const Mesh* builtinMesh(std::string_view name)
{
    static const Mesh cube = makeCube();
    static const Mesh quad = makeQuad();
    static const Mesh sphere = makeSphere();
    if (name == "Cube")
        return &cube;
    if (name == "Quad")
        return &quad;
    if (name == "Sphere")
        return &sphere;
    return nullptr;
}

} // namespace platform::qt
