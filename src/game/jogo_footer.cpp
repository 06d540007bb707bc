// The game footer: the AR button to the AR warning, the map button that opens and closes the game's
// map panel, and the sensor values button of a game played with a sensor kit.

#include "game/jogo.h"

#include "content/lg_text.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "game/jogo_shell.h"
#include "sensors/sensores.h"

namespace vilmora {

namespace ui = engine::ui;

void Jogo::botoes_footer()
{
    const Linguas l = lg();
    ui::setAction(bt_ar_footer, this, [this] { btRAFooterClicked(); });
    if (auto* imagem = bt_ar_footer->node()->component<engine::Image>())
        imagem->setPicture(pickLg(l, rawimg_ar_pt, rawimg_ar_en));
    setTextoAjustado(msg_introjogo_txt, pickLg(l, jogoCarregado.jogo.msg_inicial_pt, jogoCarregado.jogo.msg_inicial_en));
    ui::setAction(bt_mapa, this, [this] { goto_mapa(); });
    ui::setAction(bt_fechar_mapa, this, [this] { close_mapa(); });
    ui::setAction(bt_sensores_footer, this, [this] {
        if (sensores)
            sensores->displaySensor();
    });
    bt_sensores_footer->interactable = IsJogoComSensores;
}

void Jogo::btRAFooterClicked()
{
    close_mapa();
    ui::hide(panel_valoressensor);
    ui::hide(panel_informacao);
    if (manager)
        manager->antesDeARoAviso("modojogo");
}

void Jogo::goto_mapa()
{
    if (panel_mapa && panel_mapa->activeSelf()) {
        close_mapa();
        return;
    }
    if (panel_valoressensor && panel_valoressensor->activeSelf()) {
        ui::hide(panel_valoressensor);
        ui::hide(panel_informacao);
    }
    ui::show(panel_mapa);
    ui::show(mapaOnline);
    if (manager)
        manager->mudaModoMapa("emjogo");
}

bool Jogo::mapaAberto() const
{
    return panel_mapa && panel_mapa->activeSelf();
}

void Jogo::close_mapa()
{
    if (panel_mapa && panel_mapa->activeSelf()) {
        ui::hide(panel_mapa);
        ui::hide(mapaOnline);
    }
}

} // namespace vilmora
