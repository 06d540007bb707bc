/*
 * Fills one row of the game lists and turns its taps into calls on the game panel or the download
 * service. SetData hides the row's buttons, shows those of its kind and wires them; the click
 * handlers read idDB when the tap comes. Deleting takes two taps: the delete button only opens
 * go_simnao, and the yes button, wired per kind, passes the id on to jogo.
 */
#include "game/bt_jogo.h"

#include "content/text_cut.h"
#include "engine/binder.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/jogo.h"
#include "game/descargas_jogo.h"

namespace vilmora {

namespace ui = engine::ui;

void Bt_Jogo::bind(Bt_Jogo& r, engine::Binder& b)
{
    b.component("label", r.label);
    b.component("btplay", r.btplay);
    b.component("btdelete", r.btdelete);
    b.component("btdowload", r.btdowload);
    b.component("btinfo", r.btinfo);
    b.component("btatualizar", r.btatualizar);
    b.node("go_simnao", r.go_simnao);
    b.component("btapagar_sim", r.btapagar_sim);
    b.component("btapagar_nao", r.btapagar_nao);
    b.component("jogo", r.jogo);
    b.component("manager", r.manager);
}

void Bt_Jogo::awake()
{
    ui::hide(go_simnao);
}

// The size is kept here because btdownloadClicked needs it later; rows filled through the other
// overload leave tamanhoMB at its default of 0.
void Bt_Jogo::SetData(const std::string& _label, int id, int tipo, float tamanho)
{
    tamanhoMB = tamanho;
    SetData(_label, id, tipo);
}

void Bt_Jogo::SetData(const std::string& _label, int id, int tipo)
{
    // Starting with nothing shown, each case names only the buttons its kind has. None of them
    // shows btatualizar, and an unknown tipo gives a row with a label and no buttons.
    for (engine::Button* b : {btplay, btdelete, btdowload, btinfo, btatualizar})
        ui::hide(b);

    switch (tipo) {
    case Descarregar:
        ui::show(btdowload);
        ui::show(btinfo);
        // The info button takes the place of the delete button.
        if (btinfo && btdelete && btinfo->node() && btdelete->node()) {
            engine::Node& info = *btinfo->node();
            const engine::Node& apagar = *btdelete->node();
            info.setLocalPosition(apagar.localPosition());
            // The anchors and pivot go along with anchoredPosition because the same anchored
            // position means another place under other anchors.
            if (const engine::RectTransform* r = apagar.rectPart()) {
                engine::RectTransform& ri = info.rect();
                ri.anchorMin = r->anchorMin;
                ri.anchorMax = r->anchorMax;
                ri.pivot = r->pivot;
                ri.anchoredPosition = r->anchoredPosition;
            }
        }
        // The lambdas hold a bare this, so the row is also given as owner: a tap after its
        // destruction then does nothing.
        ui::setAction(btdowload, this, [this] { btdownloadClicked(); });
        ui::setAction(btapagar_sim, this, [this] { btsimClicked(); });
        break;
    case Publico:
        ui::show(btplay);
        ui::show(btdelete);
        ui::show(btinfo);
        ui::setAction(btplay, this, [this] { btplayClicked(); });
        ui::setAction(btdelete, this, [this] { btdeleteClicked(); });
        ui::setAction(btapagar_sim, this, [this] { btsimClicked(); });
        break;
    case Privado:
        ui::show(btplay);
        ui::show(btdelete);
        ui::show(btinfo);
        ui::setAction(btplay, this, [this] { btplayPrivadoClicked(); });
        ui::setAction(btdelete, this, [this] { btdeletePrivadoClicked(); });
        ui::setAction(btapagar_sim, this, [this] { btsimPrivadoClicked(); });
        break;
    default:
        break;
    }

    ui::setAction(btatualizar, this, [this] { btatualizarClicked(); });
    // The kind is captured by value, as the row has no field that keeps it.
    ui::setAction(btinfo, this, [this, tipo] { btinfoClicked(tipo); });
    ui::setAction(btapagar_nao, this, [this] { btnaoClicked(); });
    ui::setText(label, cutText(_label, kRowTitleMaxCodePoints));
    idDB = id;
}

void Bt_Jogo::btplayClicked()
{
    jogo->setJogoAtual_loadMarcadores(idDB, false, false);
}

// A private game goes through its own entry in Jogo, while a public one starts loading directly.
void Bt_Jogo::btplayPrivadoClicked()
{
    jogo->clickPlayPrivadoFromBtJogo(idDB);
}

void Bt_Jogo::btdeleteClicked()
{
    ui::show(go_simnao);
}

void Bt_Jogo::btdeletePrivadoClicked()
{
    ui::show(go_simnao);
}

void Bt_Jogo::btsimClicked()
{
    jogo->clickDeleteFromBtJogo(idDB);
}

void Bt_Jogo::btsimPrivadoClicked()
{
    jogo->clickDeletePrivadoFromBtJogo(idDB);
}

void Bt_Jogo::btnaoClicked()
{
    ui::hide(go_simnao);
}

void Bt_Jogo::btinfoClicked(int tipo)
{
    jogo->clickFromBtInfo(idDB, tipo);
}

void Bt_Jogo::btdownloadClicked()
{
    manager->clickFromBtDownload(idDB, tamanhoMB);
}

} // namespace vilmora
