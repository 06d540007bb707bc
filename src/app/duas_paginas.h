#pragma once
// DuasPaginas: what the two-page information panels (how to play, credits) share: the back,
// continue and exit buttons, the two pages with their scroll views and the way back to the menu.

#include "content/linguas.h"
#include "engine/behaviour.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Button;
class Node;
class ScrollRect;
class Text;
} // namespace engine

namespace vilmora {

class Textos;

class DuasPaginas : public engine::Behaviour {
public:
    void awake() override;

    // Page 2; the back button then returns to page 1.
    virtual void continuarClicked();
    // Page 1; the back button then leaves the panel.
    virtual void goPagAnterior();
    // Back to the main menu at page 1; the back button's action is left as it is.
    virtual void voltarClicked();

    engine::Button* bt_voltar = nullptr;
    engine::Button* bt_continuar = nullptr;
    engine::Button* bt_sair = nullptr;
    engine::Node* menugeral_panel = nullptr;
    engine::Node* panel_slide1 = nullptr;
    engine::Node* panel_slide2 = nullptr;
    engine::ScrollRect* myScrollRect1 = nullptr;
    engine::ScrollRect* myScrollRect2 = nullptr;
    engine::Text* titulo = nullptr;
    std::string titulo_pt;
    std::string titulo_en;

protected:
    // The panel this controller shows and hides.
    virtual engine::Node* ownPanel() const = 0;
    void scrollBothToTop();
    // The title from the screen's pair, then each text element from `section` of the texts.
    void mostrarTextos(const Textos& textos, std::string_view section, Linguas lg,
                       std::initializer_list<std::pair<std::string_view, engine::Text*>> elements);
};

// How to play: game mode on page 1, free exploration on page 2.
class Como_jogar : public DuasPaginas {
public:
    explicit Como_jogar(const Textos& textos) : m_textos(textos) {}

    void changeLg(Linguas novalg);

    engine::Node* como_jogar_panel = nullptr;
    engine::Text* h2_modojogo = nullptr;
    engine::Text* texto = nullptr;
    engine::Text* bt_continuar_label = nullptr;
    engine::Text* h2_modolivre = nullptr;
    engine::Text* texto2 = nullptr;
    engine::Text* bt_continuar_label2 = nullptr;

protected:
    engine::Node* ownPanel() const override { return como_jogar_panel; }

private:
    const Textos& m_textos;
};

} // namespace vilmora
