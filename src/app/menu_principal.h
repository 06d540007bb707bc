#pragma once
// Menu_principal: the main menu's buttons (each sends its key), its labels and the administration
// button that stays hidden until unlocked.

#include "content/linguas.h"
#include "engine/behaviour.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace vilmora {

class Textos;

class Manager;

class Menu_principal : public engine::Behaviour {
public:
    explicit Menu_principal(const Textos& textos) : m_textos(textos) {}

    void awake() override;

    // "pt" / "en" switch the language; the navigation keys go to Manager.changePanel; others are ignored.
    void ButtonClicked(const std::string& arg);
    void changeLg(Linguas novalg);

    Manager* manager = nullptr;
    engine::Button* bt_novojogo = nullptr;
    engine::Button* bt_modolivre = nullptr;
    engine::Button* bt_pontuacoes = nullptr;
    engine::Button* bt_comojogar = nullptr;
    engine::Button* bt_creditos = nullptr;
    engine::Button* bt_sair = nullptr;
    engine::Button* bt_admin = nullptr;
    engine::Button* bt_politicaprivacidade = nullptr;
    engine::Button* bt_pt = nullptr;
    engine::Button* bt_en = nullptr;
    engine::Text* label_bt_novojogo = nullptr;
    engine::Text* label_bt_modolivre = nullptr;
    engine::Text* label_bt_pontuacoes = nullptr;
    engine::Text* label_bt_comojogar = nullptr;
    engine::Text* label_bt_creditos = nullptr;
    engine::Text* label_bt_sair = nullptr;
    engine::Text* label_bt_politicaprivacidade = nullptr;

private:
    const Textos& m_textos;
};

} // namespace vilmora
