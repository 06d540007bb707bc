#pragma once
// Modo_livre: the free-exploration panel: the map of nearby points of interest and its AR button.

#include "content/linguas.h"
#include "engine/behaviour.h"

#include <string>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

namespace vilmora {

class Textos;

class Manager;

class Modo_livre : public engine::Behaviour {
public:
    explicit Modo_livre(const Textos& textos) : m_textos(textos) {}

    void awake() override;

    void voltarClicked();
    // Hides the map and asks for the AR safety warning first.
    void clickAR();
    void changeLg(Linguas novalg);

    engine::Button* bt_voltar = nullptr;
    engine::Button* bt_ar = nullptr;
    engine::Node* menugeral_panel = nullptr;
    engine::Node* modolivre_panel = nullptr;
    engine::Node* mapaOnline = nullptr; // the screen object "MapaOnline"
    engine::Text* titulo = nullptr;
    engine::Text* subtitulo = nullptr;
    engine::Text* aviso = nullptr;
    engine::Text* info_ar = nullptr;
    Manager* manager = nullptr; // the screen object "Manager"
    std::string rawimg_ar_pt; // the AR button's picture per language
    std::string rawimg_ar_en;

private:
    const Textos& m_textos;
};

} // namespace vilmora
