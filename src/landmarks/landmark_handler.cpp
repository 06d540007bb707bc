#include "landmarks/landmark_handler.h"

#include "ar/ar_panel_controls.h"
#include "engine/node.h"

namespace vilmora {

void LandmarkObserverEventHandler::creategoCamara()
{
    goCamara = ArPanelControls::of(ar_cena_panel).camara;
}

void LandmarkObserverEventHandler::showHint(bool shown)
{
    // A hint that was never looked up is skipped.
    if (goCamara && goCamara->activeSelf() != shown)
        goCamara->setActive(shown);
}

void LandmarkObserverEventHandler::targetFound()
{
    if (!goCamara)
        creategoCamara();
    showHint(false);
    OnTrackingFound();
}

void LandmarkObserverEventHandler::targetLost()
{
    showHint(true);
    OnTrackingLost();
}

} // namespace vilmora
