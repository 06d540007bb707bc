#pragma once
// The controls of the AR panel that the tracking handlers keep in step, looked up by name at every
// report in the AR panel "ar_cena_panel" (the same objects its back control holds): the camera hint
// "ARCamera", the pin button "buttonPinARCena" (its picture on "icon") and the back button
// "bt_voltar".

namespace engine {
class Button;
class Image;
class Node;
class Scene;
} // namespace engine

namespace vilmora {

struct ArPanelControls {
    engine::Node* camara = nullptr;
    engine::Node* buttonPin = nullptr;
    engine::Node* buttonVoltar = nullptr;

    static ArPanelControls find(engine::Scene& scene);

    void showHint(bool shown) const;
    void showPin(bool shown) const;
    engine::Button* pinButton() const;
    engine::Image* pinPicture() const;
    void setPinPicture(const char* picture) const;
    void setBackUsable(bool usable) const;
};

} // namespace vilmora
