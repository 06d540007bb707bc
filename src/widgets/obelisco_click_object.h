#pragma once
// Obelisco_ClickObject: a tap on the monument brings up its menu on the next frame.

#include "engine/behaviour.h"

namespace engine {
class Image;
} // namespace engine

namespace vilmora {

class Obelisco_ClickObject : public engine::Behaviour {
public:
    engine::Image* menu = nullptr;
    float speed = 0;
    bool clicked = false;

    void awake() override;
    void update() override;
};

} // namespace vilmora
