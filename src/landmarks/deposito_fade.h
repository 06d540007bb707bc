#pragma once
// DepositoFade: releasing a tap on the water tower dissolves its three cement pieces one after the
// other, at fadeSpeed opacity per second, revealing the coloured ones beneath.

#include "engine/behaviour.h"

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class DepositoFade : public engine::Behaviour {
public:
    float fadeSpeed = 0.5f;
    engine::Node* depositoCimento_lapis = nullptr;
    engine::Node* depositoCimento_borracha = nullptr;
    engine::Node* depositoCimento_regua = nullptr;

    engine::Task FadeOutObject();
    void onPointerUp(const engine::PointerEvent&) override { startTask(FadeOutObject()); }

private:
    engine::Task fadeOut(engine::Node* piece);
};

} // namespace vilmora
