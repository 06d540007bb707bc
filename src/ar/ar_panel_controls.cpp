/*
 * Looks up three controls of a panel by child name and switches them for its callers. of() fills
 * the pointers once, and a control that is not found stays null; the other methods test for that
 * and then do nothing or return null.
 */
#include "ar/ar_panel_controls.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"

namespace vilmora {

ArPanelControls ArPanelControls::of(const engine::Node* panel)
{
    ArPanelControls controls;
    if (panel) {
        controls.camara = panel->child("ARCamera");
        controls.buttonPin = panel->child("buttonPinARCena");
        controls.buttonVoltar = panel->child("bt_voltar");
    }
    return controls;
}

void ArPanelControls::showHint(bool shown) const
{
    // Acts only on a change, so repeated tracking events do not call setActive again.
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
    engine::Node* image = buttonPin ? buttonPin->child("icon") : nullptr;
    return image ? image->component<engine::Image>() : nullptr;
}

void ArPanelControls::setPinPicture(const char* picture) const
{
    if (engine::Image* image = pinPicture())
        image->setPicture(picture);
}

void ArPanelControls::setBackUsable(bool usable) const
{
    // Changes only whether the button reacts; its active state is left alone.
    if (engine::Button* back = buttonVoltar ? buttonVoltar->component<engine::Button>() : nullptr)
        back->interactable = usable;
}

} // namespace vilmora
