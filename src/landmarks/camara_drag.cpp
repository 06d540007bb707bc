/*
 * Drags the model in screen space: a press stores its screen position and the finger's offset from
 * it, and each drag turns the finger position less that offset back into a world point.
 */
#include "landmarks/camara_drag.h"

#include "engine/camera.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace vilmora {

void Camara_Drag::onPointerDown(const engine::PointerEvent& event)
{
    engine::Camera* camera = scene() ? scene()->mainCamera() : nullptr;
    if (!camera)
        return;
    dist = camera->worldToScreenPoint(node()->worldPosition());
    posX = event.position.x - dist.x;
    posY = event.position.y - dist.y;
}

void Camara_Drag::onDrag(const engine::PointerEvent& event)
{
    engine::Camera* camera = scene() ? scene()->mainCamera() : nullptr;
    if (!camera)
        return;
    // dist.z, kept from the press, holds the depth. A model at x 300 grabbed at 320 goes to 330
    // when the finger reaches 350.
    node()->setWorldPosition(camera->screenToWorldPoint({event.position.x - posX, event.position.y - posY, dist.z}));
}

} // namespace vilmora
