/*
 * Binds messages to handlers that open one panel, close them all or switch the language of the
 * texts. A Piece value doubles as the index into the parallel arrays of panels and texts, so the
 * enum and the arrays must keep the same order.
 */
#include "landmarks/sta_ilvena_btns.h"

#include "engine/engine.h"
#include "landmarks/landmark_nodes.h"
#include "platform/log.h"

namespace vilmora {

using landmark::show;

void StaIlvenaBtns::awake()
{
    static const std::pair<const char*, Piece> opens[] = {{"enableSanta", Santa}, {"enableOvos", Ovos},
                                                          {"enableQuadro", Quadro}, {"enableTumulo", Tumulo},
                                                          {"enableInfo", Info}};
    // Each handler holds its own copy of the piece, so it does not depend on the loop variable.
    for (auto [message, piece] : opens)
        handle(message, [this, piece = piece] { enable(piece); });
    handle("closeInfo", [this] { closeInfo(); });
    handle("enablePT", [this] { enablePT(); });
    handle("enableEN", [this] { enableEN(); });
}

void StaIlvenaBtns::enable(Piece piece)
{
    // Opening one panel hides the others in the same pass: for Ovos (1) only panels[1] is shown.
    for (std::size_t i = 0; i < panels.size(); ++i)
        show(panels[i], i == static_cast<std::size_t>(piece));
}

void StaIlvenaBtns::closeInfo()
{
    for (engine::Node* panel : panels)
        show(panel, false);
}

// The texts in `lg`, and the flag of the other language.
void StaIlvenaBtns::showLanguage(Linguas lg)
{
    for (std::size_t i = 0; i < panels.size(); ++i)
        landmark::showLanguage(textsPT[i], textsEN[i], lg);
    landmark::showLanguage(ENFlag, PTFlag, lg);
}

void StaIlvena_ClickPanels::awake() { handle("ChangePanel", [this] { ChangePanel(); }); }

void StaIlvena_ClickPanels::ChangePanel() { engine()->log().info("teste"); }

} // namespace vilmora
