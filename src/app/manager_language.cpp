// Manager: the switch of the interface language across every panel controller, the two warnings,
// and the stored language of the player record.

#include "app/lg_text.h"
#include "app/manager.h"

#include "app/creditos.h"
#include "app/duas_paginas.h"
#include "app/menu_principal.h"
#include "app/modo_livre.h"
#include "app/pontuacoes.h"
#include "app/ui.h"
#include "game/jogo.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vilmora {

namespace {
constexpr LgText kAviso{
    "Prestem atenção à vossa volta. Não entrem em áreas perigosas enquanto jogam o Vilmora.",
    "Pay attention to your surroundings. Don't enter dangerous areas while playing Vilmora."};
constexpr LgText kAvisoARcena{
    "Para as crianças, antes de usarem o modo RA certifiquem-se que há um adulto de confiança a supervisionar-vos.",
    "For children, before using the AR mode, make sure there is a trusted adult supervising you."};
} // namespace

void Manager::changeLg(Linguas novalg)
{
    lg = novalg;

    comojogar->changeLg(lg);
    creditos->changeLg(lg);
    modolivre->changeLg(lg);
    jogo->changeLg(lg);
    menugeral->changeLg(lg);
    pontuacoes->changeLg(lg);

    ui::setText(aviso_text, kAviso.pick(lg));
    ui::setText(avisoARcena_text, kAvisoARcena.pick(lg));

    // A failure is logged by the save system; the working copy follows the change either way.
    const auto stored = m_saves.UpdatePlayer([this](Player& fresh) { fresh.lg = lg; });
    if (stored)
        player.assign(*stored);
    player.lg = lg;
}

} // namespace vilmora
