#pragma once
// The tracking handler of augmented markers: no pin; shows the marker's canvas when it is found.

#include "ar/observer_event_handler.h"

#include <string>

namespace vilmora {

class ARMarcadorAumentado_CustomDefaultObserverEventHandler : public ObserverEventHandler {
public:
    using ObserverEventHandler::ObserverEventHandler;

    std::string id;

protected:
    bool beginReport(const std::string& name) override;
    void targetFound() override;
    void targetLost() override;

private:
    engine::Node* m_container = nullptr; // of the report being handled
};

// The 3D-object copy: no pin; keeps the audio button of the marker in step with tracking.
class ARObject3D_CustomDefaultObserverEventHandler : public ObserverEventHandler {
public:
    using ObserverEventHandler::ObserverEventHandler;

    std::string id;

protected:
    bool beginReport(const std::string& name) override;
    void targetFound() override;
    void targetLost() override;

private:
    engine::Node* m_container = nullptr; // of the report being handled
    // The marker's audio button and its sound: shown and stopped on found, hidden and stopped on lost.
    void setAudio(bool found);
};

} // namespace vilmora
