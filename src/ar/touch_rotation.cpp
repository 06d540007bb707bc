/*
 * Turns one-finger drags into local rotation and two-finger pinches into local scale. Each
 * behaviour reads the engine's input afresh every frame, leaves the node alone unless the finger
 * count matches, and keeps no gesture state of its own.
 */
#include "ar/touch_rotation.h"

#include "engine/engine.h"
#include "engine/node.h"

#include <glm/gtc/quaternion.hpp>

namespace vilmora {

namespace {

// The movement of the one finger on the screen this frame, or nothing.
const engine::Touch* oneMovingFinger(engine::Engine* e)
{
    if (!e || e->input().touchCount() != 1)
        return nullptr;
    const engine::Touch& touch = e->input().touch(0);
    return touch.phase == engine::TouchPhase::Moved ? &touch : nullptr;
}

void rotateLocal(engine::Node& node, float degrees, glm::vec3 axis)
{
    // Multiplying on the right turns the node about its own, already rotated axes, so the order of
    // successive calls matters.
    node.setLocalRotation(node.localRotation() * glm::angleAxis(glm::radians(degrees), axis));
}

} // namespace

void RotateModel::lateUpdate()
{
    if (const engine::Touch* touch = oneMovingFinger(engine())) {
        rotateLocal(*node(), touch->deltaPosition.x * rotationRate, {1, 0, 0});
        rotateLocal(*node(), touch->deltaPosition.y * rotationRate, {0, 1, 0});
    }
}

void ARObject3D_RotateModelHorizontal::update()
{
    if (const engine::Touch* touch = oneMovingFinger(engine()))
        rotateLocal(*node(), touch->deltaPosition.x, {0, 1, 0});
}

} // namespace vilmora

namespace vilmora {

void PinchToScale::update()
{
    engine::Engine* e = engine();
    if (!e || e->input().touchCount() != 2)
        return;
    const engine::Touch& a = e->input().touch(0);
    const engine::Touch& b = e->input().touch(1);
    const float now = glm::length(a.position - b.position);
    // Taking back each finger's movement gives the earlier distance: fingers now 300 apart that
    // each moved 50 outwards were 200 apart, so the scale grows by 1.5.
    const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    // Skipping distances of 1 or less keeps the division away from zero.
    if (before > 1.0f && now > 1.0f)
        node()->setLocalScale(node()->localScale() * (now / before));
}

} // namespace vilmora
