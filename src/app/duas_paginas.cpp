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
    // Both views are reset, the hidden page's too.
    scrollBothToTop();
    ui::show(panel_slide1);
    ui::hide(panel_slide2);
}

void DuasPaginas::mostrarTextos(const Textos& textos, std::string_view section, Linguas lg,
                                std::initializer_list<std::pair<std::string_view, engine::Text*>> elements)
{
    ui::setText(titulo, pickLg(lg, titulo_pt, titulo_en));
    ui::setTexts(elements, textos.secao(section, lg));
}

void Como_jogar::changeLg(Linguas novalg)
{
    mostrarTextos(m_textos, "comojogar", novalg,
                  {{"h2_modojogo", h2_modojogo},
                   {"bt_continuar_label", bt_continuar_label},
                   {"h2_modolivre", h2_modolivre},
                   {"bt_continuar_label2", bt_continuar_label2},
                   {"texto", texto},
                   {"texto2", texto2}});
}

} // namespace vilmora
