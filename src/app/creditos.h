#pragma once
// Creditos: the two-page credits panel with the build's version and the hidden button that, pressed
// exactly the unlock count of times in a row, shows the main menu's administration button.

#include "app/duas_paginas.h"

namespace platform {
class Device;
}

namespace vilmora {

class Manager;
class Menu_principal;
class Textos;

class Creditos : public DuasPaginas {
public:
    Creditos(platform::Device& device, const Textos& textos) : m_device(device), m_textos(textos) {}

    void awake() override;

    void clickadminbt();
    void continuarClicked() override;
    void goPagAnterior() override;
    void voltarClicked() override;
    void changeLg(Linguas novalg);

    Manager* manager = nullptr;
    Menu_principal* menu_Principal = nullptr;
    engine::Text* versao = nullptr;
    engine::Node* creditos_panel = nullptr;
    engine::Text* h2_texto = nullptr;
    engine::Text* texto = nullptr;
    engine::Text* bt_continuar_label = nullptr;
    engine::Text* bt_continuar_label2 = nullptr;
    engine::Text* texto_udi = nullptr;
    engine::Text* texto_dt = nullptr;
    engine::Text* texto_finan = nullptr;
    engine::Button* adminbt = nullptr;
    int btclicks = 0;
    int unlockCount = 7; // presses of adminbt that show the administration button
    std::string web_host; // the platform's web site, shown at the end of `texto`

protected:
    engine::Node* ownPanel() const override { return creditos_panel; }

private:
    platform::Device& m_device;
    const Textos& m_textos;
};

} // namespace vilmora
