/*
 * Handles leaving the page: the panel underneath is shown first, so it is already visible while
 * this one slides away, then the page is reset for its next opening.
 */
#include "app/ponto_interesse.h"

#include "app/ui.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/tween.h"

namespace vilmora {

void Ponto_interesse::awake()
{
    ui::setAction(bt_voltar, this, [this] { voltarClicked(); });
    ui::show(panel_slide1);
}

void Ponto_interesse::voltarClicked()
{
    ui::show(modolivre_panel);
    if (pontointeresse_panel) {
        // Slides out to the right and stays active.
        const engine::Canvas* canvas = pontointeresse_panel->componentInParent<engine::Canvas>();
        // The target is twice the canvas width: a width of 1000 moves the page to x = 2000.
        // Without an engine it jumps there at once.
        const float largura = canvas ? canvas->referenceSize.x : engine::Canvas::kReferenceSize.x;
        if (engine::Engine* e = engine())
            e->tweens().moveX(*pontointeresse_panel, 2 * largura, kSlideSeconds);
        else
            pontointeresse_panel->rect().anchoredPosition.x = 2 * largura;
    }
    ui::scrollToTop(myScrollRect1);
    ui::show(panel_slide1);
}

} // namespace vilmora
