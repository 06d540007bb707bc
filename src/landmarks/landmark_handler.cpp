/*
 * Turns marker status changes into found and lost calls, which show or hide the presentation
 * through the base class and drive the camera hint the opposite way. Subclasses replace found and
 * lost but keep this edge detection.
 */
#include "landmarks/landmark_handler.h"

#include "ar/ar_panel_controls.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace vilmora {

void LandmarkObserverEventHandler::creategoCamara()
{
    goCamara = scene() ? ArPanelControls::find(*scene()).camara : nullptr;
}

void LandmarkObserverEventHandler::showHint(bool shown)
{
    // A hint that was never looked up is skipped.
    if (goCamara && goCamara->activeSelf() != shown)
        goCamara->setActive(shown);
}

void LandmarkObserverEventHandler::HandleTargetStatusChanged(const std::string&, platform::TargetStatus previousStatus,
                                                             platform::TargetStatus newStatus)
{
    // Only a change in visibility acts: a move between two rendered statuses calls nothing.
    const bool before = ShouldBeRendered(previousStatus);
    const bool now = ShouldBeRendered(newStatus);
    if (now && !before)
        found();
    else if (!now && before)
        lost();
    else if (!now && !before)
        hideOnFirstReport();
    mCallbackReceivedOnce = true;
}

void LandmarkObserverEventHandler::found()
{
    if (!goCamara)
        creategoCamara();
    showHint(false);
    OnTrackingFound();
}

void LandmarkObserverEventHandler::lost()
{
    showHint(true);
    OnTrackingLost();
}

} // namespace vilmora
