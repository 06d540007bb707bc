#pragma once
// The engine's built-in meshes by name ("Cube" and "Quad", one unit across, centred on the origin;
// "Sphere" half a unit in radius), as model meshes with normals; null for any other name.

#include "platform/models.h"

#include <string_view>

namespace platform::qt {

const Mesh* builtinMesh(std::string_view name);

} // namespace platform::qt
