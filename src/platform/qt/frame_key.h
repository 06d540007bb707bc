#pragma once
// FrameKey: a digest of everything the scene renderer reads to draw a frame (the screen-space
// canvases' shown nodes with their rects, transforms, pictures, colours, texts and input states, the
// pressed node, the caret's blink). Two frames with the same key look the same, so the window paints
// only when the key changes. Whatever SceneRenderer comes to draw must be folded in here too.

#include <cstdint>

namespace engine {
class Scene;
}

namespace platform::qt {

struct RenderState;

std::uint64_t frameKey(const engine::Scene& scene, const RenderState& state);

} // namespace platform::qt
