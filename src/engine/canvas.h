#pragma once
// Canvas: the root of a UI tree. A screen-space canvas fills the screen with its reference size in
// canvas units; a world-space canvas sits in the 3D view with its node's transform.

#include "engine/component.h"
#include "engine/object.h"

#include <glm/vec2.hpp>

namespace engine {

class Camera;

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
public:
    static constexpr const char* kTypeName = "Canvas";
    static constexpr glm::vec2 kReferenceSize{1080.0f, 1920.0f};

    RenderMode renderMode = RenderMode::ScreenSpace;
    Handle<Camera> camera; // world space: the camera that views it
    glm::vec2 referenceSize = kReferenceSize;
    int sortOrder = 0; // higher draws above
};

} // namespace engine
