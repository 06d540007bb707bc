/*
 * Turns the finding, loss and closing of a marker into canvas and hint changes; a loss only brings
 * the hint back, so the canvas stays enabled until CloseCanvas runs.
 */
#include "landmarks/pontes_handler.h"

#include "engine/canvas.h"
#include "engine/node.h"

namespace vilmora {

void enableCanvas(engine::Node* node, bool enabled)
{
    // A node that has no canvas component is skipped in the same way as a null one.
    if (auto* canvas = node ? node->component<engine::Canvas>() : nullptr)
        canvas->setEnabled(enabled);
}

void Pontes_CustomDefaultObserverEventHandler::targetFound()
{
    if (!goCamara)
        creategoCamara();
    showHint(false);
    enableCanvas(mainCanvas, true);
    OnTrackingFound();
}

void Pontes_CustomDefaultObserverEventHandler::targetLost() { showHint(true); }

void Pontes_CustomDefaultObserverEventHandler::CloseCanvas()
{
    enableCanvas(mainCanvas, false);
    if (!goCamara)
        creategoCamara();
    showHint(true);
    OnTrackingLost();
}

} // namespace vilmora
