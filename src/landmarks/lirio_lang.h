#pragma once
// LirioLang: the lily building's title in Portuguese or English, with the button for the other one.

#include "content/linguas.h"
#include "engine/behaviour.h"

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class LirioLang : public engine::Behaviour {
public:
    engine::Node* TituloLirioPT = nullptr;
    engine::Node* TituloLirioEN = nullptr;
    engine::Node* PT_Btn = nullptr;
    engine::Node* EN_Btn = nullptr;

    void awake() override;
    void ChangeLangEN();
    void ChangeLangPT();

private:
    void mostrar(Linguas lg);
};

} // namespace vilmora
