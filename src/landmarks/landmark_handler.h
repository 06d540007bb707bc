#pragma once
// LandmarkObserverEventHandler: the tracking handler of the plain landmark presentations (the town
// hall, the water tower, the lily building, the museum pieces, the tile panel): the presentation
// shows exactly while its marker is seen, and the AR panel's camera hint shows while it is not. The bridges and the
// obelisk refine what found and lost do.

#include "ar/observer_event_handler.h"

namespace engine {
class Node;
} // namespace engine

namespace vilmora {

class LandmarkObserverEventHandler : public ObserverEventHandler {
public:
    using ObserverEventHandler::ObserverEventHandler;

    engine::Node* ar_cena_panel = nullptr; // bound with the presentation
    engine::Node* goCamara = nullptr;       // the AR panel's camera hint, once found

    void creategoCamara();

protected:
    void targetFound() override;
    void targetLost() override;
    void showHint(bool shown);
};

} // namespace vilmora
