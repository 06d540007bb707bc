/*
 * Finds the UI nodes under a point and the node that takes a tap, drag or scroll there.
 * uiCandidates starts collect at the canvases that qualify, first turning the screen point into
 * canvas coordinates for world-space ones; collect appends nodes from bottom to top and one final
 * reverse puts the topmost first. hitTest walks down that list, using clickHandler to climb to a
 * handler and takesClick to ask whether it can act now. Drag, scroll and other pointer lookups
 * climb the parents in the same way.
 */
#include "engine/ui_raycast.h"

#include "engine/behaviour.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/rect_mask.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/toggle.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

namespace engine {

namespace {

// A Button, Toggle or InputField counts as soon as it is enabled, even when not interactable: it
// must stay in the candidate list so that hitTest can decide what happens to the tap.
bool isRaycastTarget(const Node& n)
{
    if (const Image* image = n.component<Image>(); image && image->enabled() && image->raycastTarget)
        return true;
    if (const Text* text = n.component<Text>(); text && text->enabled() && text->raycastTarget)
        return true;
    if (const Button* b = n.component<Button>(); b && b->enabled())
        return true;
    if (const Toggle* t = n.component<Toggle>(); t && t->enabled())
        return true;
    if (const InputField* f = n.component<InputField>(); f && f->enabled())
        return true;
    return false;
}

// Leaves interactable out of the test. If a control that is not interactable were skipped here,
// bubble would climb past it and hand its tap to a clickable parent.
bool handlesClicks(const Node& n)
{
    if (const Button* b = n.component<Button>(); b && b->enabled())
        return true;
    if (const Toggle* t = n.component<Toggle>(); t && t->enabled())
        return true;
    if (const InputField* f = n.component<InputField>(); f && f->enabled())
        return true;
    for (Behaviour* b : n.components<Behaviour>())
        if (b->enabled() && hasAny(b->pointerEvents(), PointerEvents::Click))
            return true;
    return false;
}

// {0, 0, 100, 100} and {80, 50, 100, 100} give {80, 50, 20, 50}.
Rect intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rects that do not meet give a negative difference, such as 100 - 150, which is clamped to a
    // size of 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// `rect` is the node's canvas rect, handed down so that each rect is placed once.
void collect(Node& node, const Rect& rect, glm::vec2 point, Rect clip, std::vector<Node*>& out)
{
    // A node on its way out (destroyed at the end of this frame) takes no more input.
    if (!node.activeSelf() || node.destroyRequested())
        return;
    // Returns before the node itself is tested, so such a group takes its own node and the whole
    // subtree out.
    for (CanvasGroup* g : node.components<CanvasGroup>())
        if (g->enabled() && !g->blocksRaycasts)
            return;
    // Tested with the clip handed down, before this node's scroll view or mask narrows it, so
    // those limit just the descendants. A miss does not end the walk, since children may stick out
    // of their parent's rect.
    if (isRaycastTarget(node) && clip.contains(point) && rect.contains(point))
        out.push_back(&node);
    // Content of a scroll view is only reachable inside its viewport.
    if (const ScrollRect* scroll = node.component<ScrollRect>(); scroll && scroll->enabled())
        clip = intersect(clip, scroll->viewportRect());
    // clip is this call's own copy, so narrowing it leaves the node's siblings unaffected.
    if (const RectMask* mask = node.component<RectMask>(); mask && mask->enabled())
        clip = intersect(clip, rect);
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        Node& child = *node.childAt(i);
        const RectTransform* r = child.rectPart();
        const bool ownCanvas = child.component<Canvas>() != nullptr;
        // A nested canvas brings its own rect, a child with a RectTransform is placed within this
        // rect, and a plain child passes this rect on unchanged to its own children.
        collect(child, ownCanvas ? child.canvasRect() : r ? r->placeIn(rect) : rect, point, clip, out);
    }
}

template <typename Accepts>
Node* bubble(Node& from, const Accepts& accepts)
{
    for (Node* n = &from; n; n = n->parent())
        if (accepts(*n))
            return n;
    return nullptr;
}

} // namespace

namespace {

const Camera* viewingCamera(const Scene& scene, const Canvas& canvas)
{
    if (const Camera* own = canvas.camera.get())
        return own;
    return scene.mainCamera();
}

// Canvas coordinates (y down, from the rect's top-left) of a point in the canvas node's own space.
glm::vec2 canvasOfLocal(const Node& node, glm::vec3 local)
{
    // Local zero is the pivot. With rect {0, 0, 200, 100} and pivot (0.5, 0.5), local (10, 20)
    // becomes (100 + 10, 50 - 20) = (110, 30).
    const Rect r = node.canvasRect();
    const glm::vec2 pivot = node.rectPart() ? node.rectPart()->pivot : glm::vec2(0.5f);
    return {r.x + pivot.x * r.width + local.x, r.y + pivot.y * r.height - local.y};
}

} // namespace

std::optional<glm::vec2> screenToWorldCanvas(const Scene& scene, const Canvas& canvas, glm::vec2 screen)
{
    const Camera* camera = viewingCamera(scene, canvas);
    if (!camera || !camera->node())
        return std::nullopt;
    const Ray ray = camera->screenPointToRay(screen);
    const glm::mat4 world = canvas.node()->worldMatrix();
    const glm::vec3 origin(world[3]);
    // The w of 0 keeps the node's translation out of the direction.
    const glm::vec3 normal = glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0)));
    const float facing = glm::dot(normal, ray.direction);
    // A ray almost parallel to the plane would make the division below blow up. Taking the
    // absolute value lets the canvas be hit from either side.
    if (std::abs(facing) < 1e-6f)
        return std::nullopt;
    // From (0, 0, 5) along (0, 0, -1) to a plane through zero with normal (0, 0, 1): -5 / -1 = 5.
    const float distance = glm::dot(origin - ray.origin, normal) / facing;
    if (distance <= 0)
        return std::nullopt;
    const glm::vec3 hit = ray.origin + ray.direction * distance;
    const glm::vec3 local(glm::inverse(world) * glm::vec4(hit, 1));
    return canvasOfLocal(*canvas.node(), local);
}

std::optional<glm::vec2> worldCanvasToScreen(const Scene& scene, const Canvas& canvas, glm::vec2 canvasPoint)
{
    const Camera* camera = viewingCamera(scene, canvas);
    if (!camera || !camera->node())
        return std::nullopt;
    const Node& node = *canvas.node();
    // Canvas position of the node's origin, used to undo canvasOfLocal: with zero at (100, 50),
    // canvas point (110, 30) goes back to local (10, 20).
    const glm::vec2 zero = canvasOfLocal(node, glm::vec3(0));
    const glm::vec3 local(canvasPoint.x - zero.x, zero.y - canvasPoint.y, 0);
    const glm::vec3 screen = camera->worldToScreenPoint(glm::vec3(node.worldMatrix() * glm::vec4(local, 1)));
    if (screen.z <= 0)
        return std::nullopt;
    return glm::vec2(screen);
}

std::vector<Node*> uiCandidates(Scene& scene, glm::vec2 point)
{
    std::vector<Node*> found;
    // World-space canvases lie below the screen's: they are collected first.
    for (Canvas* canvas : scene.canvases()) {
        // collect looks at groups from the canvas node downwards, so groupBlocksRaycasts has to be
        // asked before the walk starts.
        if (canvas->renderMode != RenderMode::WorldSpace || !canvas->node()->activeInHierarchy()
            || !groupBlocksRaycasts(*canvas->node()))
            continue;
        // The search starts at the parent because the node itself holds a Canvas. Without this
        // skip, nested content would be collected twice.
        if (canvas->node()->parent() && canvas->node()->parent()->componentInParent<Canvas>())
            continue; // a canvas nested in another is reached through it
        if (const auto at = screenToWorldCanvas(scene, *canvas, point)) {
            // Nothing clips a world-space canvas: elements placed beyond its rect are reached too,
            // as they are drawn.
            const Rect own = canvas->node()->canvasRect();
            const Rect everywhere{-1e9f, -1e9f, 2e9f, 2e9f};
            collect(*canvas->node(), own, *at, everywhere, found);
        }
    }
    for (Canvas* canvas : scene.canvases()) {
        if (canvas->renderMode != RenderMode::ScreenSpace || !canvas->node()->activeInHierarchy())
            continue;
        if (!groupBlocksRaycasts(*canvas->node()))
            continue;
        // Nothing outside the screen can be touched, whatever lies there.
        const Rect screen = canvas->node()->canvasRect();
        // The canvas rect serves twice: as the root node's own rect and as the first clip.
        collect(*canvas->node(), screen, point, screen, found);
    }
    // Screen-space nodes were appended last and children after their parents, so reversing brings
    // the topmost to the front.
    std::reverse(found.begin(), found.end());
    return found;
}

Node* clickHandler(Node& from)
{
    return bubble(from, handlesClicks);
}

bool takesClick(const Node& handler)
{
    if (!groupInteractable(handler))
        return false;
    if (const Button* b = handler.component<Button>(); b && b->enabled() && b->interactable)
        return true;
    if (const Toggle* t = handler.component<Toggle>(); t && t->enabled() && t->interactable)
        return true;
    if (const InputField* f = handler.component<InputField>(); f && f->enabled() && f->interactable)
        return true;
    // A behaviour taking clicks has no interactable flag to check, so it accepts the click even
    // beside a Button on the same node that is not interactable.
    for (Behaviour* b : handler.components<Behaviour>())
        if (b->enabled() && hasAny(b->pointerEvents(), PointerEvents::Click))
            return true;
    return false;
}

// For a label on a button that is not interactable, above a plain panel, target is the label, the
// button refuses, and the panel, having no handler, becomes blockedBy.
HitResult hitTest(Scene& scene, glm::vec2 point)
{
    HitResult result;
    const auto candidates = uiCandidates(scene, point);
    if (candidates.empty())
        return result;
    result.target = candidates.front();
    for (Node* candidate : candidates) {
        Node* handler = clickHandler(*candidate);
        if (!handler) {
            result.blockedBy = candidate;
            return result;
        }
        if (takesClick(*handler)) {
            result.clickTarget = handler;
            return result;
        }
        // A control that cannot take the tap now lets it through to what lies below.
    }
    // Every candidate had a handler but none could act: target is set while clickTarget and
    // blockedBy stay null.
    return result;
}

namespace {

// The nearest node at or above `from` with an enabled scroll view or a behaviour taking `kind`.
Node* scrollOrBehaviourHandler(Node& from, PointerEvents kind)
{
    return bubble(from, [kind](const Node& n) {
        if (const ScrollRect* s = n.component<ScrollRect>(); s && s->enabled())
            return true;
        for (Behaviour* b : n.components<Behaviour>())
            if (b->enabled() && hasAny(b->pointerEvents(), kind))
                return true;
        return false;
    });
}

} // namespace

Node* dragHandler(Node& from)
{
    return scrollOrBehaviourHandler(from, PointerEvents::Drag);
}

Node* scrollHandler(Node& from)
{
    return scrollOrBehaviourHandler(from, PointerEvents::Scroll);
}

// kinds is a bit mask and one shared bit is enough. ScrollRects are not considered here, unlike in
// dragHandler and scrollHandler.
Node* pointerHandler(Node& from, unsigned kinds)
{
    for (Node* n = &from; n; n = n->parent())
        for (Behaviour* b : n->components<Behaviour>())
            if (b->enabled() && hasAny(b->pointerEvents(), static_cast<PointerEvents>(kinds)))
                return n;
    return nullptr;
}

} // namespace engine
