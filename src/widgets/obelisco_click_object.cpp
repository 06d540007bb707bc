/*
 * The tap handler only sets a flag that update clears, so several taps before one update open the
 * menu once.
 */
#include "widgets/obelisco_click_object.h"

#include "engine/image.h"
#include "engine/node.h"
#include "widgets/tap_relay.h"

namespace vilmora {

void Obelisco_ClickObject::awake() { handle(TapRelay::kTapMessage, [this] { clicked = true; }); }

void Obelisco_ClickObject::update()
{
    if (!clicked)
        return;
    clicked = false;
    menu->setOpacity(1.0f);
    menu->node()->setActive(true);
}

} // namespace vilmora
