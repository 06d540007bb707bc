#pragma once
// MeshRenderer: draws a mesh at its node's world transform with a material.

#include "engine/component.h"
#include "engine/image.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine {

struct Material {
    std::string shader = "Standard";
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f}; // alpha is the opacity
    std::string picture; // texture by resource path, or
    Texture texture;     // a texture made at run time (wins when set)
};

// Mesh data owned elsewhere (a model loader), referred to by the renderer.
struct Mesh {
    std::string name;
    glm::vec3 boundsMin{-0.5f};
    glm::vec3 boundsMax{0.5f};
    std::shared_ptr<const void> data; // opaque to the engine
};

class MeshRenderer : public Component {
public:
    static constexpr const char* kTypeName = "MeshRenderer";

    std::string mesh = "Quad"; // built-in "Quad", "Cube", "Sphere", or the name of `meshData`
    std::shared_ptr<const Mesh> meshData;
    Material material;
};

} // namespace engine
