/*
 * Writes the stored totals into the scores panel as text. init does the loading, so it has to run
 * again before newer scores appear; changeLg touches just the captions and the logo, not the
 * numbers.
 */
#include "app/pontuacoes.h"

#include "app/ui.h"
#include "content/player.h"
#include "content/save_system.h"
#include "content/textos.h"
#include "engine/image.h"

#include <cstdio>

namespace vilmora {

std::string formatTempoJogo(int minutos)
{
    // A negative count reads as 0:00.
    if (minutos < 0)
        minutos = 0;
    char buffer[32];
    // Minutes are padded to two digits: 65 gives 65 / 60 = 1 and 65 % 60 = 5, so 1:05.
    std::snprintf(buffer, sizeof buffer, "%d:%02d", minutos / 60, minutos % 60);
    return buffer;
}

void Pontuacoes::awake()
{
    ui::setAction(bt_voltar, this, [this] { voltarClicked(); });
}

void Pontuacoes::init()
{
    // The totals come from a local Player loaded through m_saves, so changes another Player has
    // not saved do not show.
    Player fresh(m_saves);
    fresh.LoadPlayer();
    ui::setText(pontos, std::to_string(fresh.pontos_total));
    ui::setText(pontos_ra, std::to_string(fresh.pontos_ra_total));
    ui::setText(correta_incorreta,
                std::to_string(fresh.resp_corretas_total) + "/" + std::to_string(fresh.resp_erradas_total));
    ui::setText(tempo, formatTempoJogo(fresh.tempo_minutos));
}

void Pontuacoes::voltarClicked()
{
    ui::show(menugeral_panel);
    ui::hide(pontuacoes_panel);
}

void Pontuacoes::changeLg(Linguas novalg)
{
    ui::setTexts({{"titulo", titulo},
                  {"ui_pontuacao", ui_pontuacao},
                  {"ui_pontuacao_ra", ui_pontuacao_ra},
                  {"ui_corretas_incorretas", ui_corretas_incorretas},
                  {"ui_tempojogo", ui_tempojogo}},
                 m_textos.secao("pontuacoes", novalg));
    ri->setPicture(pickLg(novalg, rawimg_ar_pt, rawimg_ar_en));
}

} // namespace vilmora
