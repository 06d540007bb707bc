#pragma once
// Light: a directional light that shines along its node's local -Z (the way a camera looks), with
// a colour and an intensity; what the 3D views light models with, beside their ambient term.

#include "engine/component.h"

#include <glm/vec4.hpp>

namespace engine {

class Light : public Component {
public:
    static constexpr const char* kTypeName = "Light";

    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
};

} // namespace engine
