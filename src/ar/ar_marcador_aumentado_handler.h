#pragma once
// The tracking handler of augmented markers: no pin; shows the marker's canvas when it is found.

#include "ar/observer_event_handler.h"

#include <string>

namespace vilmora {

class ARMarcadorAumentado_CustomDefaultObserverEventHandler : public ContainerObserverEventHandler {
public:
    using ContainerObserverEventHandler::ContainerObserverEventHandler;

protected:
    void targetFound() override;
    void targetLost() override;
};

// The 3D-object copy: no pin; keeps the audio button of the marker in step with tracking.
class ARObject3D_CustomDefaultObserverEventHandler : public ContainerObserverEventHandler {
public:
    using ContainerObserverEventHandler::ContainerObserverEventHandler;

protected:
    void targetFound() override;
    void targetLost() override;

private:
    // The marker's audio button and its sound: shown and stopped on found, hidden and stopped on lost.
    void setAudio(bool found);
};

} // namespace vilmora
