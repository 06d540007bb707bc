#include "landmarks/pontes_app_controller.h"

#include "ar/ar_panel_controls.h"
#include "engine/button.h"
#include "engine/node.h"
#include "landmarks/landmark_nodes.h"
#include "landmarks/pontes_handler.h"
#include "widgets/pontes_image_slider.h"

namespace vilmora {

using landmark::onClick;
using landmark::setOpacity;
using landmark::show;

void Pontes_AppController::start()
{
    pontesSlider = Photos ? Photos->component<Pontes_ImageSlider>() : nullptr;
    bindSlideShow(pontesSlider);
    for (int n = 1; n <= kHotSpots; ++n)
        onClick(HotSpot[static_cast<std::size_t>(n - 1)], [this, n] { ShowHotSpot(n); });
    for (int n = 1; n <= kDots; ++n)
        onClick(bolinha[static_cast<std::size_t>(n - 1)], [this, n] { ShowBolinha(n); });
    onClick(PT, [this] { Changelang(); });
    onClick(EN, [this] { Changelang(); });
    // The close control closes the whole presentation through its handler, models included.
    auto* handler = node()->componentInParent<Pontes_CustomDefaultObserverEventHandler>();
    // The handler pointer is captured raw, so it must outlive this action. Without a handler, the
    // local CloseCanvas only disables the canvas and shows the hint.
    onClick(close_BTN, [this, handler] {
        if (handler)
            handler->CloseCanvas();
        else
            CloseCanvas();
    });
    // Only the switch buttons are set to match Lang here; titles and labels keep their scene state
    // until the first Changelang.
    Lang = "PT";
    show(PT, false);
    show(EN, true);
}

void Pontes_AppController::showPoints()
{
    for (engine::Node* p : points)
        setOpacity(p, 1.0f);
}

void Pontes_AppController::ShowHotSpot(int n)
{
    // Numbers outside 1 to 17 are ignored; 17 maps to index 16.
    if (n >= 1 && n <= kHotSpots)
        toggle(HotText[static_cast<std::size_t>(n - 1)]);
}

void Pontes_AppController::ShowBolinha(int n)
{
    // Dot 1 gives 0, dot 2 gives -750 and dot 9 gives -6000; dot 10 gives -6749 instead of -6750.
    // Dots pass true with a value computed from n, whereas the arrows pass false with a fixed
    // step.
    if (!pontesSlider || n < 1 || n > kDots)
        return;
    // The last dot stops one unit short of the strip's end, inside the last slide's band.
    pontesSlider->Sliding(n == kDots ? -6749 : -750 * (n - 1), true);
}

void Pontes_AppController::GoToLeft()
{
    if (pontesSlider)
        pontesSlider->Sliding(400, false);
}

void Pontes_AppController::GoToRight()
{
    if (pontesSlider)
        pontesSlider->Sliding(-400, false);
}

void Pontes_AppController::Changelang()
{
    const Linguas lg = outraLingua(linguaDaMarca(Lang));
    showLanguage(lg);
    Lang = marcaLingua(lg);
}

// The labels in `lg`, and the button that switches to the other language.
void Pontes_AppController::showLanguage(Linguas lg)
{
    landmark::showLanguage(EN, PT, lg);
    landmark::showLanguage(titlePT, titleEN, lg);
    for (std::size_t i = 0; i < pontePT.size(); ++i)
        landmark::showLanguage(pontePT[i], ponteEN[i], lg);
    for (std::size_t i = 0; i < TextoPT.size(); ++i)
        landmark::showLanguage(TextoPT[i], TextoEN[i], lg);
    landmark::showLanguage(Texto3bPT, Texto3bEN, lg);
}

void Pontes_AppController::CloseCanvas()
{
    enableCanvas(mainCanvas, false);
    show(ArPanelControls::of(ar_cena_panel).camara, true);
}

} // namespace vilmora
