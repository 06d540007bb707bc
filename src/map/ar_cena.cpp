/*
 * Connects the back button in awake(); a click then restores the pin picture, swaps the panels by
 * the shell's flag and shuts the AR side down.
 */
#include "map/ar_cena.h"

#include "engine/image.h"
#include "engine/ui.h"
#include "map/mapa_shell.h"
#include "platform/ar_engine.h"

namespace vilmora {

namespace ui = engine::ui;

void AR_cena::awake() { ui::setAction(bt_voltar, this, [this] { voltarClicked(); }); }

void AR_cena::voltarClicked()
{
    if (imageButtonPinARCena && imageButtonPinARCena->name() != "pin")
        if (auto* imagem = imageButtonPinARCena->component<engine::Image>())
            imagem->setPicture(kImagemPino);
    ui::hide(buttonPinARCena);
    ui::show(camaraARCena);
    if (manager->IsArbookfromjogo()) {
        ui::show(jogo_cena_panel);
        // The flag is cleared so that a later visit from free exploration does not return to the
        // game.
        manager->setArbookfromjogo(false);
    } else {
        ui::show(modolivre_panel);
        ui::show(mapaOnline);
    }
    ui::hide(ar_cena_panel);
    if (m_ar)
        m_ar->disable();
    manager->destroyArbooksMarkerContentContainer();
}

} // namespace vilmora
