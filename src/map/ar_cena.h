#pragma once
// AR_cena: the back control of the AR panel. It returns to the game, on the page that was showing,
// when the panel was opened from a game, and otherwise to free exploration with its map; on the way
// it switches the AR engine off and has the shell destroy the AR content.

#include "engine/behaviour.h"

namespace engine {
class Button;
class Node;
} // namespace engine

namespace platform {
class ArEngine;
}

namespace vilmora {

class MapaShell;

class AR_cena : public engine::Behaviour {
public:
    static constexpr const char* kImagemPino = "Images/pin";

    explicit AR_cena(platform::ArEngine* ar) : m_ar(ar) {}

    void awake() override;
    void voltarClicked();

    // Bound from the screen.
    MapaShell* manager = nullptr;
    engine::Button* bt_voltar = nullptr;
    engine::Node* ar_cena_panel = nullptr;
    engine::Node* jogo_cena_panel = nullptr;
    engine::Node* modolivre_panel = nullptr;
    engine::Node* mapaOnline = nullptr;
    engine::Node* buttonPinARCena = nullptr;      // optional
    engine::Node* imageButtonPinARCena = nullptr; // optional
    engine::Node* camaraARCena = nullptr;         // optional

private:
    platform::ArEngine* m_ar; // null when the program has no AR engine
};

} // namespace vilmora
