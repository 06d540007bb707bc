#pragma once
// Image: a picture (by resource path, drawn from images/<path>.png, or a texture made at run time)
// tinted by a colour with opacity, filling its node's rect. A disabled image is not drawn and is no
// raycast target.

#include "engine/component.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace platform {
struct DecodedImage;
}

namespace engine {

using Texture = std::shared_ptr<const platform::DecodedImage>;

class Image : public Component {
public:
    static constexpr const char* kTypeName = "Image";

    std::string picture; // resource path, e.g. "Images/pin"; empty for a plain colour or a texture
    Texture texture;     // wins over `picture` when set
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
    bool preserveAspect = false;

    void setPicture(std::string path)
    {
        picture = std::move(path);
        texture.reset();
    }
    void setOpacity(float alpha) { color.a = alpha; }
};

} // namespace engine
