#pragma once
// ImageFullScreen: on the game panel's full-screen image panel; its close button hides the panel.

#include "engine/behaviour.h"

namespace engine {
class Button;
} // namespace engine

namespace vilmora {

class ImageFullScreen : public engine::Behaviour {
public:
    void awake() override;
    // Hides the object that carries the behaviour.
    void close_this();

    engine::Button* bt_voltar = nullptr;
};

} // namespace vilmora
