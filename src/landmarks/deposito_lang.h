#pragma once
// DepositoLang: each released tap on the water tower's language sign swaps its title and text
// between Portuguese and English; the PT and EN marks show the language on screen.

#include "engine/behaviour.h"

#include <string>

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class DepositoLang : public engine::Behaviour {
public:
    engine::Node* DepositoText = nullptr;
    engine::Node* PT = nullptr;
    engine::Node* EN = nullptr;
    engine::Node* Titulo = nullptr;
    std::string TextoPT, TextoEN, TituloPT, TituloEN;
    std::string Lang = "PT";

    void start() override;
    void onPointerUp(const engine::PointerEvent&) override;
};

} // namespace vilmora
