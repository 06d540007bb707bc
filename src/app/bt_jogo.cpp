/*
 * Drives a game's list row, whose visible buttons and their actions depend on the row type given
 * to SetData. Presses go to Jogo for playing, deleting and information, and to Manager for
 * downloads, with the stored idDB. Deleting takes two steps, the delete button opening a yes/no
 * choice whose answer is handled separately.
 */
#include "app/bt_jogo.h"

#include "app/manager.h"
#include "app/ui.h"
#include "content/text_cut.h"
#include "engine/scene.h"
#include "game/jogo.h"

namespace vilmora {

// Looks both controllers up by node name. Either pointer can stay unset if the scene or node is
// absent, which is why the handlers test it before use.
void Bt_Jogo::awake()
{
    if (engine::Scene* s = scene()) {
        if (engine::Node* j = s->find("Jogo"))
            jogo = j->component<Jogo>();
        if (engine::Node* m = s->find("Manager"))
            manager = m->component<Manager>();
    }
    ui::hide(go_simnao);
}

void Bt_Jogo::SetData(const std::string& _label, int id, int tipo, float tamanho)
{
    // Stored for btdownloadClicked; the overload without a size leaves tamanhoMB as it was.
    tamanhoMB = tamanho;
    SetData(_label, id, tipo);
}

void Bt_Jogo::SetData(const std::string& _label, int id, int tipo)
{
    // Starting with all five hidden lets a row be given another type without keeping buttons of
    // the former one.
    for (engine::Button* b : {btplay, btdelete, btdowload, btinfo, btatualizar})
        ui::hide(b);

    switch (tipo) {
    case Descarregar:
        ui::show(btdowload);
        ui::show(btinfo);
        // The info button takes the place of the delete button.
        if (btinfo && btdelete && btinfo->node() && btdelete->node()) {
            // Both the local position and, where the delete button has one, the rectangle's
            // anchors, pivot and offset are copied. The match on screen relies on the two buttons
            // sharing a parent, since these values are relative to it.
            engine::Node& info = *btinfo->node();
            const engine::Node& apagar = *btdelete->node();
            info.setLocalPosition(apagar.localPosition());
            if (const engine::RectTransform* r = apagar.rectPart()) {
                engine::RectTransform& ri = info.rect();
                ri.anchorMin = r->anchorMin;
                ri.anchorMax = r->anchorMax;
                ri.pivot = r->pivot;
                ri.anchoredPosition = r->anchoredPosition;
            }
        }
        ui::setAction(btdowload, [this] { btdownloadClicked(); });
        ui::setAction(btapagar_sim, [this] { btsimClicked(); });
        break;
    case Publico:
        ui::show(btplay);
        ui::show(btdelete);
        ui::show(btinfo);
        ui::setAction(btplay, [this] { btplayClicked(); });
        ui::setAction(btdelete, [this] { btdeleteClicked(); });
        ui::setAction(btapagar_sim, [this] { btsimClicked(); });
        break;
    case Privado:
        ui::show(btplay);
        ui::show(btdelete);
        ui::show(btinfo);
        ui::setAction(btplay, [this] { btplayPrivadoClicked(); });
        ui::setAction(btdelete, [this] { btdeletePrivadoClicked(); });
        ui::setAction(btapagar_sim, [this] { btsimPrivadoClicked(); });
        break;
    // An unknown type shows no button, yet the title and id below are still set.
    default:
        break;
    }

    ui::setAction(btatualizar, [this] { btatualizarClicked(); });
    // `tipo` is captured by value because the parameter is gone by the time of the press; idDB is
    // read from the row at that moment.
    ui::setAction(btinfo, [this, tipo] { btinfoClicked(tipo); });
    ui::setAction(btapagar_nao, [this] { btnaoClicked(); });
    ui::setText(label, cutText(_label, kRowTitleMaxCodePoints));
    idDB = id;
}

void Bt_Jogo::btplayClicked()
{
    if (!jogo)
        return;
    // Cleared before the load starts, so a private game played earlier does not leave its mark on
    // this public one.
    jogo->isJogoPrivado = false;
    jogo->setJogoAtual_loadMarcadores(idDB, false, false);
}

void Bt_Jogo::btplayPrivadoClicked()
{
    if (jogo)
        jogo->setJogoAtual_loadMarcadores(idDB, true, false);
}

void Bt_Jogo::btdeleteClicked()
{
    // Nothing is deleted yet: btapagar_sim carries out the deletion and btapagar_nao closes the
    // choice.
    ui::show(go_simnao);
}

void Bt_Jogo::btdeletePrivadoClicked()
{
    ui::show(go_simnao);
}

void Bt_Jogo::btsimClicked()
{
    if (jogo)
        jogo->apagarJogo(idDB);
}

void Bt_Jogo::btsimPrivadoClicked()
{
    if (jogo)
        jogo->apagarJogoPrivado(idDB);
}

void Bt_Jogo::btnaoClicked()
{
    ui::hide(go_simnao);
}

void Bt_Jogo::btinfoClicked(int tipo)
{
    if (jogo)
        jogo->btinfoClicked(idDB, tipo);
}

void Bt_Jogo::btdownloadClicked()
{
    if (manager)
        manager->clickFromBtDownload(idDB, tamanhoMB);
}

} // namespace vilmora
