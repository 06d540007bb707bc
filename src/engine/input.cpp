/*
 * Turns queued pointer events into calls on UI components and behaviours, once per frame. A press
 * resolves its receivers once and stores them as handles in a Press record; later moves and the
 * release look that record up by pointer id instead of searching for receivers again. UI elements
 * come before the 3D world: a ray is cast only when no UI candidate lies under the point. Beside
 * the presses, a list of touches is kept for code that polls, and it is aged at the start of each
 * dispatch before new events are applied.
 */
#include "engine/input.h"

#include "engine/behaviour.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input_field.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scroll_rect.h"
#include "engine/toggle.h"
#include "engine/ui_raycast.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

namespace {

// Calls `hook` on the behaviours of `node` that take `kind` (all of them when kind is All).
template <typename Hook>
void deliver(Node* node, PointerEvents kind, const char* name, Hook hook)
{
    if (!node)
        return;
    // The receivers are gathered as handles before any hook runs, because a hook may destroy a
    // behaviour or change the node's components. A handle that has expired by its turn gives null
    // and is skipped.
    std::vector<Handle<Behaviour>> handles;
    for (Behaviour* b : node->components<Behaviour>())
        if (b->enabled() && (kind == PointerEvents::All || hasAny(b->pointerEvents(), kind)))
            handles.emplace_back(b);
    for (auto& h : handles)
        if (Behaviour* b = h.get())
            callHook(*b, name, [&] { hook(*b); });
}

void click(Node& target, const PointerEvent& event)
{
    // The built-in controls react before the behaviours, so an onPointerClick hook sees the state
    // they leave, such as a focused field.
    if (Button* b = target.component<Button>())
        b->click();
    if (Toggle* t = target.component<Toggle>())
        t->click();
    if (InputField* f = target.component<InputField>())
        f->click();
    deliver(&target, PointerEvents::Click, "onPointerClick", [&](Behaviour& b) { b.onPointerClick(event); });
}

} // namespace

void Input::pointerDown(int id, float x, float y)
{
    m_queue.push_back({Kind::Down, id, {x, y}, 0});
}

void Input::pointerMove(int id, float x, float y)
{
    m_queue.push_back({Kind::Move, id, {x, y}, 0});
}

void Input::pointerUp(int id, float x, float y)
{
    m_queue.push_back({Kind::Up, id, {x, y}, 0});
}

void Input::scroll(float x, float y, float delta)
{
    m_queue.push_back({Kind::Scroll, 0, {x, y}, delta});
}

bool Input::overUi(Scene& scene, glm::vec2 point) const
{
    return !uiCandidates(scene, point).empty();
}

void Input::dispatch(Scene& scene)
{
    // An ended touch stays in the list for the rest of the frame in which it ended, so polling
    // code can see it, and goes here at the next dispatch. The others count as stationary until an
    // event of this frame says otherwise.
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
    }
    // The queue is emptied before delivery, so an event queued by a hook waits for the next
    // dispatch and cannot disturb this loop.
    auto events = std::move(m_queue);
    m_queue.clear();
    m_scrollDelta = 0.0f;
    for (const Event& e : events) {
        switch (e.kind) {
        case Kind::Down:
            onDown(scene, e);
            break;
        case Kind::Move:
            onMove(scene, e);
            break;
        case Kind::Up:
            onUp(scene, e);
            break;
        case Kind::Scroll:
            onScroll(scene, e);
            break;
        }
    }
}

Input::Press* Input::press(int id)
{
    for (Press& p : m_presses)
        if (p.id == id)
            return &p;
    return nullptr;
}

void Input::setTouch(int id, glm::vec2 position, TouchPhase phase)
{
    for (Touch& t : m_touches) {
        if (t.id != id)
            continue;
        // Several moves in one frame add up: from x 10 to 14 and then to 19 gives a delta of 9.
        t.deltaPosition += position - t.position;
        t.position = position;
        // A touch that began this frame stays "began" even if it also moved.
        if (!(t.phase == TouchPhase::Began && phase == TouchPhase::Moved))
            t.phase = phase;
        return;
    }
    m_touches.push_back({id, position, {0.0f, 0.0f}, phase});
}

void Input::onDown(Scene& scene, const Event& e)
{
    if (press(e.id))
        onUp(scene, e); // a press we never saw end: close it first
    Press p{e.id, e.position, e.position, {}, {}, {}, {}, {}};
    PointerEvent event{e.id, e.position, e.position, {0.0f, 0.0f}, 0, nullptr};
    const auto candidates = uiCandidates(scene, e.position);
    if (!candidates.empty()) {
        Node* top = candidates.front();
        p.target = top;
        p.clickNode = hitTest(scene, e.position).clickTarget;
        p.dragNode = dragHandler(*top);
        // One node is found for press and release together, so the node that got the press also
        // gets the release, wherever the pointer is by then.
        Node* down = pointerHandler(*top, static_cast<unsigned>(PointerEvents::Down | PointerEvents::Up));
        p.downNode = down;
        event.pressed = top;
        deliver(down, PointerEvents::Down, "onPointerDown", [&](Behaviour& b) { b.onPointerDown(event); });
    } else if (Camera* camera = scene.mainCamera()) {
        if (auto hit = raycast(scene, camera->screenPointToRay(e.position))) {
            Node* node = hit->collider->node();
            p.collider = node;
            p.dragNode = dragHandler(*node); // a 3D object may be dragged by its own behaviour
            event.pressed = node;
            // All skips the pointerEvents filter: behaviours on a collider's node get presses
            // without declaring them.
            deliver(node, PointerEvents::All, "onPointerDown", [&](Behaviour& b) { b.onPointerDown(event); });
        }
    }
    m_presses.push_back(p);
    setTouch(e.id, e.position, TouchPhase::Began);
}

void Input::onMove(Scene& scene, const Event& e)
{
    (void)scene;
    setTouch(e.id, e.position, TouchPhase::Moved);
    Press* p = press(e.id);
    if (!p)
        return;
    PointerEvent event{e.id, e.position, p->pressPosition, e.position - p->lastPosition, 0, p->target.get()};
    // The distance is taken from the press position, so slow movement still adds up. With a press
    // at x 0 and moves to 6 and 11, the second move starts the drag, and its delta becomes 11
    // instead of 5. Without a live drag node the press never becomes a drag and can still end as a
    // click.
    if (!p->dragging && glm::distance(e.position, p->pressPosition) > kDragThreshold) {
        if (Node* drag = p->dragNode.get()) {
            p->dragging = true;
            event.delta = e.position - p->pressPosition; // the content catches up with the finger
            deliver(drag, PointerEvents::Drag, "onBeginDrag", [&](Behaviour& b) { b.onBeginDrag(event); });
        }
    }
    // The move that begins a drag also comes through here, so onBeginDrag is followed by onDrag in
    // the same event.
    if (p->dragging) {
        if (Node* drag = p->dragNode.get()) {
            if (ScrollRect* s = drag->component<ScrollRect>())
                s->scrollBy(event.delta);
            deliver(drag, PointerEvents::Drag, "onDrag", [&](Behaviour& b) { b.onDrag(event); });
        }
    }
    p->lastPosition = e.position;
}

void Input::onUp(Scene& scene, const Event& e)
{
    setTouch(e.id, e.position, TouchPhase::Ended);
    Press* found = press(e.id);
    if (!found)
        return;
    // The record is copied and removed before any hook runs; the pointer into the list is not used
    // after the erase.
    Press p = *found;
    std::erase_if(m_presses, [&](const Press& q) { return q.id == e.id; });
    PointerEvent event{e.id, e.position, p.pressPosition, e.position - p.lastPosition, 0, p.target.get()};

    // A release that ends a drag returns before the click test, so dragging a list does not press
    // the button under the finger.
    if (p.dragging) {
        deliver(p.dragNode.get(), PointerEvents::Drag, "onEndDrag", [&](Behaviour& b) { b.onEndDrag(event); });
        deliver(p.downNode.get(), PointerEvents::Up, "onPointerUp", [&](Behaviour& b) { b.onPointerUp(event); });
        return;
    }
    if (p.target) {
        deliver(p.downNode.get(), PointerEvents::Up, "onPointerUp", [&](Behaviour& b) { b.onPointerUp(event); });
        // The handle is read after onPointerUp, which may have destroyed the node. The release
        // must resolve to the same click node as the press, so sliding off a button before letting
        // go cancels the click.
        Node* clickNode = p.clickNode.get();
        if (clickNode && hitTest(scene, e.position).clickTarget == clickNode)
            click(*clickNode, event);
        return;
    }
    if (Node* node = p.collider.get()) {
        deliver(node, PointerEvents::All, "onPointerUp", [&](Behaviour& b) { b.onPointerUp(event); });
        Camera* camera = scene.mainCamera();
        // A click in the world needs the release to be clear of UI and the ray to hit the same
        // node again.
        if (camera && uiCandidates(scene, e.position).empty()) {
            auto hit = raycast(scene, camera->screenPointToRay(e.position));
            if (hit && hit->collider->node() == node)
                deliver(node, PointerEvents::All, "onPointerClick", [&](Behaviour& b) { b.onPointerClick(event); });
        }
    }
}

void Input::onScroll(Scene& scene, const Event& e)
{
    // Added before the search for a receiver, so polling code sees the wheel even when nothing
    // takes it; steps of 1 and 2 in one frame read as 3.
    m_scrollDelta += e.delta;
    const auto candidates = uiCandidates(scene, e.position);
    if (candidates.empty())
        return;
    Node* target = scrollHandler(*candidates.front());
    if (!target)
        return;
    PointerEvent event{e.id, e.position, e.position, {0.0f, 0.0f}, e.delta, candidates.front()};
    if (ScrollRect* s = target->component<ScrollRect>())
        s->scrollWheel(e.delta);
    deliver(target, PointerEvents::Scroll, "onScroll", [&](Behaviour& b) { b.onScroll(event); });
}

} // namespace engine
