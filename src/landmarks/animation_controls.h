#pragma once
// ExitAnim and stopAnimation close an expanded animation: the first on a tap, the second from an
// animation event or a button that passes 1.

#include "engine/behaviour.h"

namespace engine {
class Animator;
} // namespace engine

namespace vilmora {

class ExitAnim : public engine::Behaviour {
public:
    engine::Animator* animator = nullptr;
    void awake() override;
};

class stopAnimation : public engine::Behaviour {
public:
    engine::Animator* animator = nullptr;
    void awake() override;
    void StopAnim(int stopAnim);
};

} // namespace vilmora
