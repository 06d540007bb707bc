#pragma once
// FrameKey: a digest of everything the scene renderer reads to draw a frame (the screen-space
// canvases' shown nodes with their rects, transforms, pictures, colours, texts and input states, the
// pressed node, the caret's blink). Two frames with the same key look the same, so the window paints
// only when the key changes. Whatever SceneRenderer comes to draw must be folded in here too. With
// the AR view on, the key also covers the camera, its picture's number, the shown models' world
// placement and material and the world-space canvases (what ArGlView draws).

#include <cstdint>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace platform::qt {

struct RenderState;

std::uint64_t frameKey(const engine::Scene& scene, const RenderState& state);
// The part of it that the screen's panels show (whether the AR view lies under them, but not the
// view itself): when it stays, the screen's picture can too.
std::uint64_t screenKey(const engine::Scene& scene, const RenderState& state);
// The same digest over one node's shown tree (e.g. a world-space canvas's contents).
std::uint64_t nodeKey(const engine::Node& node);

} // namespace platform::qt
