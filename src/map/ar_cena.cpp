/*
 * While the panel is active, each update checks for a camera and swaps the notice and the camera
 * hint when the answer changes. The back button resets that swap, uses the shell's flag to choose
 * where to return, and then hides the panel, disables the AR engine and has its content destroyed.
 */
#include "map/ar_cena.h"

#include "content/textos.h"
#include "engine/image.h"
#include "engine/ui.h"
#include "map/mapa_shell.h"
#include "platform/ar_engine.h"

namespace vilmora {

namespace ui = engine::ui;

void AR_cena::awake() { ui::setAction(bt_voltar, this, [this] { voltarClicked(); }); }

bool AR_cena::semCamara() const { return !m_ar || !m_ar->hasCamera(); }

void AR_cena::update()
{
    if (!aviso_semcamara || !ar_cena_panel || !ar_cena_panel->activeInHierarchy())
        return;
    const bool sem = semCamara();
    if (aviso_semcamara->activeSelf() != sem) {
        aviso_semcamara->setActive(sem);
        // Pointing at a marker means nothing without a camera.
        ui::setShown(camaraARCena, !sem);
    }
    // Set on every update rather than on the change alone, so a language switched while the notice
    // shows is picked up.
    if (sem)
        ui::setText(texto_semcamara, m_textos.get("ar_cena", "sem_camara", manager->Lg()));
}

void AR_cena::voltarClicked()
{
    if (imageButtonPinARCena && imageButtonPinARCena->name() != "pin")
        if (auto* imagem = imageButtonPinARCena->component<engine::Image>())
            imagem->setPicture(kImagemPino);
    ui::hide(buttonPinARCena);
    ui::show(camaraARCena);
    ui::hide(aviso_semcamara);
    // The flag is cleared as it is used, so a later opening from free exploration does not lead
    // back to the game.
    if (manager->IsArbookfromjogo()) {
        ui::show(jogo_cena_panel);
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
