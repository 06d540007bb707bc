#include "app/duas_paginas.h"

#include "app/ui.h"
#include "content/textos.h"

namespace vilmora {

void DuasPaginas::awake()
{
    ui::setAction(bt_voltar, this, [this] { voltarClicked(); });
    ui::setAction(bt_continuar, this, [this] { continuarClicked(); });
    ui::setAction(bt_sair, this, [this] { voltarClicked(); });
    ui::show(panel_slide1);
    ui::hide(panel_slide2);
}

void DuasPaginas::scrollBothToTop()
{
    ui::scrollToTop(myScrollRect1);
    ui::scrollToTop(myScrollRect2);
}

void DuasPaginas::continuarClicked()
{
    ui::setAction(bt_voltar, this, [this] { goPagAnterior(); });
    scrollBothToTop();
    ui::hide(panel_slide1);
    ui::show(panel_slide2);
}

void DuasPaginas::goPagAnterior()
{
    ui::show(panel_slide1);
    ui::hide(panel_slide2);
    ui::setAction(bt_voltar, this, [this] { voltarClicked(); });
}

void DuasPaginas::voltarClicked()
{
    ui::show(menugeral_panel);
    ui::hide(ownPanel());
    scrollBothToTop();
    ui::show(panel_slide1);
    ui::hide(panel_slide2);
}

void Como_jogar::changeLg(Linguas novalg)
{
    ui::setText(titulo, pickLg(novalg, titulo_pt, titulo_en));
    ui::setTexts({{"h2_modojogo", h2_modojogo},
                  {"bt_continuar_label", bt_continuar_label},
                  {"h2_modolivre", h2_modolivre},
                  {"bt_continuar_label2", bt_continuar_label2},
                  {"texto", texto},
                  {"texto2", texto2}},
                 m_textos.secao("comojogar", novalg));
}

} // namespace vilmora
