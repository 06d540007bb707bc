#pragma once
// Screenshots: the scene drawn at the reference canvas size and saved as a PNG file, written whole
// through the storage (temp file, then rename).

#include "platform/qt/scene_renderer.h"
#include "platform/result.h"

#include <filesystem>

namespace platform {
class Storage;
}

namespace platform::qt {

// `backdrop`: the AR view's picture under the screen, or none.
Result<void> saveScreenshot(SceneRenderer& renderer, engine::Scene& scene, Storage& storage,
                            const std::filesystem::path& file, const RenderState& state = {},
                            const QImage* backdrop = nullptr);

} // namespace platform::qt
