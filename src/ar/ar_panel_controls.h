#pragma once
// The controls of the AR panel that the tracking handlers keep in step, children of the AR panel
// "ar_cena_panel" that the screen binds (the same objects its back control holds): the camera hint
// "ARCamera", the pin button "buttonPinARCena" (its picture on "icon") and the back button
// "bt_voltar".

namespace engine {
class Button;
class Image;
class Node;
} // namespace engine

namespace vilmora {

struct ArPanelControls {
    engine::Node* camara = nullptr;
    engine::Node* buttonPin = nullptr;
    engine::Node* buttonVoltar = nullptr;

    // The controls of `panel`; none when it is null.
    static ArPanelControls of(const engine::Node* panel);

    void showHint(bool shown) const;
    void showPin(bool shown) const;
    engine::Button* pinButton() const;
    engine::Image* pinPicture() const;
    void setPinPicture(const char* picture) const;
    void setBackUsable(bool usable) const;
};

} // namespace vilmora
