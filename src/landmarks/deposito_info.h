#pragma once
// DepositoInfo: each released tap on the water tower opens or closes its information panel.

#include "engine/behaviour.h"

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class DepositoInfo : public engine::Behaviour {
public:
    engine::Node* infoPanel = nullptr;
    int activate = 0;

    void start() override;
    void onPointerUp(const engine::PointerEvent&) override;
};

} // namespace vilmora
