#include "widgets/pan_zoom.h"

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace vilmora {

glm::vec3 pan_zoom::worldUnderPointer(glm::vec2 point) const
{
    engine::Camera* camera = engine()->scene().mainCamera();
    // Without a main camera the object's own position is returned, so a touch handled that way
    // adds no offset.
    if (!camera)
        return node()->worldPosition();
    // At the object's own depth, so that the object keeps its distance from the camera.
    const float depth = camera->worldToScreenPoint(node()->worldPosition()).z;
    return camera->screenToWorldPoint({point.x, point.y, depth});
}

void pan_zoom::update()
{
    engine::Engine* e = engine();
    if (!e)
        return;
    std::vector<engine::Touch> down;
    for (const engine::Touch& t : e->input().touches())
        if (t.phase != engine::TouchPhase::Ended)
            down.push_back(t);
    if (!down.empty() && down.front().phase == engine::TouchPhase::Began) {
        touchStart = worldUnderPointer(down.front().position);
        e->log().info("touchStart " + std::to_string(touchStart.x) + ", " + std::to_string(touchStart.y) + ", "
                      + std::to_string(touchStart.z));
    }
    if (down.size() == 2) {
        const float now = glm::distance(down[0].position, down[1].position);
        const float before = glm::distance(down[0].position - down[0].deltaPosition,
                                           down[1].position - down[1].deltaPosition);
        zoom((now - before) * kPinchPerPixel);
    } else if (!down.empty()) {
        // The object follows the finger: the offset since the last frame is added once.
        const glm::vec3 now = worldUnderPointer(down.front().position);
        node()->setWorldPosition(node()->worldPosition() + (now - touchStart));
        touchStart = now;
    }
    // The wheel zooms too, a step at a time.
    if (const float wheel = e->input().scrollDelta(); wheel != 0.0f)
        zoom(wheel * kWheelStep);
}

void pan_zoom::zoom(float increment)
{
    // Only the x scale is read and then written to both x and y, so the two become equal; z keeps
    // its value.
    const float s = std::clamp(node()->localScale().x + increment, zoomOutMin, zoomOutMax);
    node()->setLocalScale({s, s, node()->localScale().z});
}

} // namespace vilmora
