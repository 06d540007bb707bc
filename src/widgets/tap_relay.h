#pragma once
// TapRelay: turns every touch that begins this frame into a tap on the 3D object under it: a ray from
// the main camera picks the nearest collider, whose node is sent the tap message by name (not
// through an interface element over it). Mouse
// presses arrive as touches too, so one relay serves fingers and the mouse alike. Registered as
// MouseDownTouch, touch3dobj, Pontes_MouseDownTouch and Obelisco_MouseDownTouch.

#include "engine/behaviour.h"

namespace vilmora {

class TapRelay : public engine::Behaviour {
public:
    // The message a relayed tap sends; tap-taking behaviours register their handler under it.
    static constexpr const char* kTapMessage = "OnMouseDown";

    void update() override;
};

} // namespace vilmora
