#pragma once
// LandmarkImageTarget: makes the image target of a landmark presentation from the marker picture
// shipped with the app, on the node "ImageTarget_<name>" that carries it, and destroys it with the
// presentation. The target takes the node's name, which is how the AR engine reports it.

#include "ar/ar_context.h"
#include "engine/behaviour.h"

#include <memory>
#include <string>

namespace platform {
class ImageTarget;
} // namespace platform

namespace vilmora {

class LandmarkImageTarget : public engine::Behaviour {
public:
    explicit LandmarkImageTarget(const ArContext& context) : m_context(context) {}

    std::string picture;   // resource path under images/, without ".png"
    float width = 0.2f;    // printed width in metres

    void awake() override;
    void onDestroy() override;

private:
    ArContext m_context;
    std::shared_ptr<platform::ImageTarget> m_target;
};

} // namespace vilmora
