#include "app/pontuacoes.h"

#include "app/lg_text.h"
#include "app/ui.h"
#include "content/player.h"
#include "content/save_system.h"
#include "engine/image.h"

#include <cstdio>

namespace vilmora {

std::string formatTempoJogo(int minutos)
{
    if (minutos < 0)
        minutos = 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", minutos / 60, minutos % 60);
    return buffer;
}

void Pontuacoes::awake()
{
    ui::setAction(bt_voltar, this, [this] { voltarClicked(); });
}

void Pontuacoes::init()
{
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
    const std::pair<engine::Text*, LgText> textos[] = {
        {titulo, {"Pontuações", "Score"}},
        {ui_pontuacao, {"Pontuação", "Score"}},
        {ui_pontuacao_ra, {"Pontuação com R.A.", "Score with A.R."}},
        {ui_corretas_incorretas, {"Questões corretas e incorretas", "Right and wrong answers"}},
        {ui_tempojogo, {"Tempo de jogo", "Time of play"}},
    };
    for (const auto& [text, valor] : textos)
        ui::setText(text, valor.pick(novalg));
    ri->setPicture(novalg == EN ? rawimg_ar_en : rawimg_ar_pt);
}

} // namespace vilmora
