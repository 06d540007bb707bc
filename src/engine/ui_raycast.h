#pragma once
// UI hit testing over the screen-space canvases, and below them the world-space canvases that the
// main camera (or the canvas's own camera) sees under the point.
//
// Candidates: nodes active in the hierarchy, inside their canvas rect, inside the screen and inside
// the viewport rect of every ScrollRect above them, that are raycast targets (Image or Text with raycastTarget and
// enabled, Button, Toggle, InputField), with no CanvasGroup above them that stops blocking raycasts.
// Later canvases draw above earlier ones; within a canvas, tree order decides (children above their
// parent, later siblings above earlier ones).
//
// A tap goes from the topmost candidate downwards. For each candidate, the nearest node at or above
// it that handles clicks (Button, Toggle, InputField, or a behaviour taking clicks) decides: if it
// can take the click now (interactable, also per CanvasGroup) it gets it; if it is a button that is
// not interactable, the tap passes on to the next candidate below; if there is no click handler at
// all (a panel background), the tap stops there and nobody gets it.

#include <glm/vec2.hpp>

#include <optional>

#include <vector>

namespace engine {

class Node;
class Scene;

struct HitResult {
    Node* target = nullptr;      // the topmost raycast target under the point
    Node* clickTarget = nullptr; // the node that would take a tap, or null
    Node* blockedBy = nullptr;   // the candidate that stopped the tap, when nothing takes it
};

// Candidates under the point, topmost first. Applies no layout: call Scene::applyLayout first.
std::vector<Node*> uiCandidates(Scene& scene, glm::vec2 point);
HitResult hitTest(Scene& scene, glm::vec2 point);
// World-space canvases (the AR content on its markers) take taps too, through the camera that views
// them (their own, else the scene's main one), below every screen-space canvas. These map between a
// screen point and the canvas's own coordinates (those of its layout); nothing when the ray misses
// the canvas's plane or the point lies behind the camera.
class Canvas;
std::optional<glm::vec2> screenToWorldCanvas(const Scene& scene, const Canvas& canvas, glm::vec2 screen);
std::optional<glm::vec2> worldCanvasToScreen(const Scene& scene, const Canvas& canvas, glm::vec2 canvasPoint);

// The node at or above `from` that handles clicks, or null.
Node* clickHandler(Node& from);
// Whether that handler can take a click now (interactable, within an interactable group).
bool takesClick(const Node& handler);
// The nearest node at or above `from` with a ScrollRect or a drag-taking behaviour.
Node* dragHandler(Node& from);
Node* scrollHandler(Node& from);
Node* pointerHandler(Node& from, unsigned kinds);

} // namespace engine
