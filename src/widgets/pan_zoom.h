#pragma once
// pan_zoom: one finger moves the object with the finger, two fingers pinch its scale between
// zoomOutMin and zoomOutMax (one unit per 100 pixels the fingers spread), and the mouse wheel zooms
// it too (a tenth of a unit per step, as a wheel's axis reads).

#include "engine/behaviour.h"

#include <glm/vec3.hpp>

namespace vilmora {

class pan_zoom : public engine::Behaviour {
public:
    static constexpr float kPinchPerPixel = 0.01f;
    static constexpr float kWheelStep = 0.1f;

    glm::vec3 touchStart{0.0f};
    float zoomOutMin = 1.0f;
    float zoomOutMax = 8.0f;

    void update() override;
    void zoom(float increment);

private:
    glm::vec3 worldUnderPointer(glm::vec2 point) const;
};

} // namespace vilmora
