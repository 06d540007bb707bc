#pragma once
// Pontes_CustomDefaultObserverEventHandler: the bridges presentation opens its canvas when its
// marker is found and stays on the screen when the marker leaves the view, until it is closed.

#include "landmarks/landmark_handler.h"

namespace vilmora {

class Pontes_CustomDefaultObserverEventHandler : public LandmarkObserverEventHandler {
public:
    using LandmarkObserverEventHandler::LandmarkObserverEventHandler;

    engine::Node* mainCanvas = nullptr;
    engine::Node* mainPontes = nullptr;

    void CloseCanvas();

protected:
    void targetFound() override;
    void targetLost() override;
};

// Enables or disables the canvas component of a node (null is ignored).
void enableCanvas(engine::Node* node, bool enabled);

} // namespace vilmora
