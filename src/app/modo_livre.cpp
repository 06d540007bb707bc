#include "app/modo_livre.h"

#include "app/lg_text.h"
#include "app/manager.h"
#include "app/ui.h"

namespace vilmora {

void Modo_livre::awake()
{
    ui::setAction(bt_voltar, this, [this] { voltarClicked(); });
    ui::setAction(bt_ar, this, [this] { clickAR(); });
    ui::setText(aviso, "");
}

void Modo_livre::voltarClicked()
{
    ui::show(menugeral_panel);
    ui::hide(modolivre_panel);
    ui::hide(mapaOnline);
}

void Modo_livre::clickAR()
{
    ui::hide(mapaOnline);
    manager->antesDeARoAviso("modolivre");
}

void Modo_livre::changeLg(Linguas novalg)
{
    const std::pair<engine::Text*, LgText> textos[] = {
        {titulo, {"Modo livre", "Explore freely"}},
        {subtitulo, {"Pontos de interesse nas proximidades", "Nearby points of interest"}},
        {info_ar,
         {"Visitem os pontos de interesse e encontrem recursos multimédia vários, como Realidade Aumentada (RA). Os "
          "marcadores de RA podem ser: placas, azulejos, painéis informativos, monumentos…\nCliquem em RA e apontem "
          "para o marcador.",
          "Visit the points of interest and find several multimedia resources, such as Augmented Reality (AR). The AR "
          "markers may be: signs, tiles, information panels, monuments…\nClick on AR and point to the marker."}},
    };
    for (const auto& [text, valor] : textos)
        ui::setText(text, valor.pick(novalg));
}

} // namespace vilmora
