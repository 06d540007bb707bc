#include "app/creditos.h"

#include "app/manager.h"
#include "app/menu_principal.h"
#include "app/ui.h"
#include "content/textos.h"
#include "platform/device.h"

namespace vilmora {

void Creditos::awake()
{
    DuasPaginas::awake();
    ui::setText(versao, m_device.versionText());
    ui::setAction(adminbt, this, [this] { clickadminbt(); });
    btclicks = 0;
    // A link of the page's texts that nothing could open: the page says so.
    handle("OnLinkNotOpened", [this] {
        if (manager)
            manager->enderecoNaoAberto();
    });
}

void Creditos::clickadminbt()
{
    ++btclicks;
    // Equality makes the unlock happen once per run: with 7, the seventh press vibrates and shows
    // the button, and the eighth does nothing.
    if (btclicks != unlockCount)
        return;
    m_device.vibrate();
    ui::show(menu_Principal->bt_admin);
}

void Creditos::continuarClicked()
{
    DuasPaginas::continuarClicked();
    btclicks = 0;
}

void Creditos::goPagAnterior()
{
    DuasPaginas::goPagAnterior();
    btclicks = 0;
}

void Creditos::voltarClicked()
{
    DuasPaginas::voltarClicked();
    btclicks = 0;
}

void Creditos::changeLg(Linguas novalg)
{
    mostrarTextos(m_textos, "creditos", novalg,
                  {{"h2_texto", h2_texto},
                   {"bt_continuar_label", bt_continuar_label},
                   {"bt_continuar_label2", bt_continuar_label2},
                   {"texto_udi", texto_udi},
                   {"texto_dt", texto_dt},
                   {"texto_finan", texto_finan}});

    // The body ends where the site's address follows.
    std::string corpo = m_textos.get("creditos", "texto").pick(novalg);
    if (novalg == EN)
        corpo += "<link=\"" + web_host + "\">" + web_host + "</link>.";
    else
        corpo += web_host;
    ui::setText(texto, corpo);
}

} // namespace vilmora
