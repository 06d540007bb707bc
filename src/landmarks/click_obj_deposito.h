#pragma once
// ClickObjDeposito: releasing a tap on one of the water tower's parts expands it in the animation.

#include "engine/behaviour.h"

namespace engine {
class Animator;
} // namespace engine

namespace vilmora {

class ClickObjDeposito : public engine::Behaviour {
public:
    engine::Animator* animator = nullptr;
    int objSelect = 0;

    void start() override;
    void onPointerUp(const engine::PointerEvent&) override;
};

// The integer parameter the presentations' animations follow; 0 is closed.
inline constexpr const char* kExpand = "expand";

} // namespace vilmora
