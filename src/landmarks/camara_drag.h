#pragma once
// Camara_Drag: the town hall model follows the finger that grabbed it, at its distance from the
// camera and keeping the offset at which it was grabbed.

#include "engine/behaviour.h"

#include <glm/vec3.hpp>

namespace vilmora {

class Camara_Drag : public engine::Behaviour {
public:
    Camara_Drag() { setPointerEvents(engine::PointerEvents::Down | engine::PointerEvents::Drag); }

    glm::vec3 dist{0.0f};
    float posX = 0;
    float posY = 0;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
};

} // namespace vilmora
