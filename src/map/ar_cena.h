#pragma once
// AR_cena: the back control of the AR panel. It returns to the game, on the page that was showing,
// when the panel was opened from a game, and otherwise to free exploration with its map; on the way
// it switches the AR engine off and has the shell destroy the AR content. While the panel shows
// without a camera to look through, it says so in place of the camera hint.

#include "engine/behaviour.h"

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

namespace platform {
class ArEngine;
}

namespace vilmora {

class MapaShell;
class Textos;

class AR_cena : public engine::Behaviour {
public:
    static constexpr const char* kImagemPino = "Images/pin";

    // `textos` must outlive the controller.
    AR_cena(platform::ArEngine* ar, const Textos& textos) : m_ar(ar), m_textos(textos) {}

    void awake() override;
    // While the panel shows: the notice that there is no camera, in place of the camera hint.
    void update() override;
    void voltarClicked();
    bool semCamara() const;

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
    engine::Node* aviso_semcamara = nullptr;      // optional: the notice, with its text
    engine::Text* texto_semcamara = nullptr;      // optional

private:
    platform::ArEngine* m_ar; // null when the program has no AR engine
    const Textos& m_textos;
};

} // namespace vilmora
