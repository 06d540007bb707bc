// Manager: the switch of the interface language across every panel controller, the two warnings,
// and the stored language of the player record.

#include "app/manager.h"

#include "app/creditos.h"
#include "app/duas_paginas.h"
#include "app/menu_principal.h"
#include "app/modo_livre.h"
#include "app/pontuacoes.h"
#include "app/ui.h"
#include "content/textos.h"
#include "game/jogo.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace vilmora {


void Manager::changeLg(Linguas novalg)
{
    lg = novalg;

    comojogar->changeLg(lg);
    creditos->changeLg(lg);
    modolivre->changeLg(lg);
    jogo->changeLg(lg);
    menugeral->changeLg(lg);
    pontuacoes->changeLg(lg);

    ui::setTexts({{"aviso_text", aviso_text}, {"avisoARcena_text", avisoARcena_text}},
                 m_context.textos.secao("manager", lg));

    // A failure is logged by the save system.
    (void)m_saves.UpdatePlayer([this](Player& fresh) { fresh.lg = lg; });
}

} // namespace vilmora
