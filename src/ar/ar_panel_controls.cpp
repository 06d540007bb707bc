#include "ar/ar_panel_controls.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace vilmora {

ArPanelControls ArPanelControls::find(engine::Scene& scene)
{
    ArPanelControls controls;
    if (engine::Node* panel = scene.find("AR_cena")) {
        controls.camara = panel->find("camara");
        controls.buttonPin = panel->find("Button_Pin");
        controls.buttonVoltar = panel->find("header/Button_voltar");
    }
    return controls;
}

void ArPanelControls::showHint(bool shown) const
{
    if (camara && camara->activeSelf() != shown)
        camara->setActive(shown);
}

void ArPanelControls::showPin(bool shown) const
{
    if (buttonPin && buttonPin->activeSelf() != shown)
        buttonPin->setActive(shown);
}

engine::Button* ArPanelControls::pinButton() const
{
    return buttonPin ? buttonPin->component<engine::Button>() : nullptr;
}

engine::Image* ArPanelControls::pinPicture() const
{
    engine::Node* image = buttonPin ? buttonPin->find("Button Layer/Image") : nullptr;
    return image ? image->component<engine::Image>() : nullptr;
}

void ArPanelControls::setPinPicture(const char* picture) const
{
    if (engine::Image* image = pinPicture())
        image->setPicture(picture);
}

void ArPanelControls::setBackUsable(bool usable) const
{
    if (engine::Button* back = buttonVoltar ? buttonVoltar->component<engine::Button>() : nullptr)
        back->interactable = usable;
}

} // namespace vilmora
