#include "widgets/tap_relay.h"

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace vilmora {

void TapRelay::update()
{
    engine::Engine* e = engine();
    engine::Camera* camera = e ? e->scene().mainCamera() : nullptr;
    if (!camera)
        return;
    for (const engine::Touch& touch : e->input().touches()) {
        // A finger on a button is not also a tap on the model behind it.
        if (touch.phase != engine::TouchPhase::Began || e->input().overUi(e->scene(), touch.position))
            continue;
        if (auto hit = engine::raycast(e->scene(), camera->screenPointToRay(touch.position)))
            hit->collider->node()->sendMessage(kTapMessage);
    }
}

} // namespace vilmora
