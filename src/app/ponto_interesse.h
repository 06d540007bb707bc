#pragma once
// Ponto_interesse: the page about one point of interest, which slides out to the right when left.

#include "content/linguas.h"
#include "engine/behaviour.h"

namespace engine {
class Button;
class Node;
class ScrollRect;
} // namespace engine

namespace vilmora {

class Ponto_interesse : public engine::Behaviour {
public:
    static constexpr double kSlideSeconds = 0.25;

    void awake() override;

    void voltarClicked();
    void changeLg(Linguas) {} // the page has no fixed texts

    engine::Button* bt_voltar = nullptr;
    engine::Node* modolivre_panel = nullptr;
    engine::Node* pontointeresse_panel = nullptr;
    engine::Node* panel_slide1 = nullptr;
    engine::ScrollRect* myScrollRect1 = nullptr;
};

} // namespace vilmora
