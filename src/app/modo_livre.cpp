/*
 * Switches between the free-exploration panel, the general menu and the map by showing and hiding
 * their nodes, and leaves the AR step to the manager. changeLg refills the texts and swaps the
 * picture on the AR button.
 */
#include "app/modo_livre.h"

#include "app/manager.h"
#include "app/ui.h"
#include "content/textos.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"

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
    ui::setTexts({{"titulo", titulo}, {"subtitulo", subtitulo}, {"info_ar", info_ar}},
                 m_textos.secao("modolivre", novalg));
    const std::string& imagem = pickLg(novalg, rawimg_ar_pt, rawimg_ar_en);
    // With no button, no Image on its node or an empty path, the current picture stays.
    if (auto* botao = bt_ar ? bt_ar->node()->component<engine::Image>() : nullptr; botao && !imagem.empty())
        botao->setPicture(imagem);
}

} // namespace vilmora
