#include "landmarks/obelisco_handler.h"

#include "engine/node.h"
#include "landmarks/pontes_handler.h"

namespace vilmora {

namespace {

void show(engine::Node* node, bool shown)
{
    if (node && node->activeSelf() != shown)
        node->setActive(shown);
}

} // namespace

void Obelisco_CustomDefaultObserverEventHandler::targetFound()
{
    show(objeto3D, true);
    if (!goCamara)
        creategoCamara();
    showHint(false);
    enableCanvas(mainCanvas, true);
    OnTrackingFound();
}

void Obelisco_CustomDefaultObserverEventHandler::targetLost()
{
    show(objeto3D, false);
    showHint(true);
}

void Obelisco_CustomDefaultObserverEventHandler::CloseCanvas()
{
    enableCanvas(mainCanvas, false);
    // Closing may come before any found call has looked up the hint.
    if (!goCamara)
        creategoCamara();
    showHint(true);
    // Part groups are hidden too, so none stays active behind the disabled canvas.
    for (engine::Node* group : {menuBG, pedestal, pilar, piramide})
        show(group, false);
    OnTrackingLost();
}

} // namespace vilmora
