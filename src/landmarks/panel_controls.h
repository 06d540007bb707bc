#pragma once
// exitPanel and infoPanel_activate: a released tap on their object hides or shows a panel.

#include "engine/behaviour.h"

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class exitPanel : public engine::Behaviour {
public:
    engine::Node* Painel = nullptr;
    void onPointerUp(const engine::PointerEvent&) override;
};

class infoPanel_activate : public engine::Behaviour {
public:
    engine::Node* Painel = nullptr;
    void onPointerUp(const engine::PointerEvent&) override;
};

} // namespace vilmora
