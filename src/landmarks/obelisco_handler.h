#pragma once
// Obelisco_CustomDefaultObserverEventHandler: the obelisk's model shows only while its marker is
// seen; its canvas and menus stay on the screen once opened, until they are closed.

#include "landmarks/landmark_handler.h"

namespace vilmora {

class Obelisco_CustomDefaultObserverEventHandler : public LandmarkObserverEventHandler {
public:
    using LandmarkObserverEventHandler::LandmarkObserverEventHandler;

    engine::Node* mainCanvas = nullptr;
    engine::Node* mainPontes = nullptr;
    engine::Node* menuBG = nullptr;
    engine::Node* objeto3D = nullptr;
    engine::Node* pedestal = nullptr;
    engine::Node* pilar = nullptr;
    engine::Node* piramide = nullptr;

    void CloseCanvas();

protected:
    void targetFound() override;
    void targetLost() override;
};

} // namespace vilmora
