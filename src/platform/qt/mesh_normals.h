#pragma once
// Normals for a model mesh that brings none: smooth, from the faces around each vertex.

#include "platform/models.h"

#include <glm/vec3.hpp>

#include <vector>

namespace platform::qt {

// One unit normal a vertex; (0, 0, 1) for a vertex no face reaches. Faces naming a vertex the mesh
// does not have are skipped.
std::vector<glm::vec3> smoothNormals(const Mesh& mesh);

} // namespace platform::qt
