#pragma once
// Screenshots: the scene drawn at the reference canvas size and saved as a PNG file, written whole
// through the storage (temp file, then rename).

#include "platform/qt/scene_renderer.h"
#include "platform/result.h"

#include <QImage>

#include <filesystem>

namespace platform {
class Storage;
}

namespace platform::qt {

// A picture already drawn (e.g. read back from the window's framebuffer), saved the same way.
Result<void> savePicture(const QImage& picture, Storage& storage, const std::filesystem::path& file);

// `backdrop`: the AR view's picture under the screen, or none.
Result<void> saveScreenshot(SceneRenderer& renderer, engine::Scene& scene, Storage& storage,
                            const std::filesystem::path& file, const RenderState& state = {},
                            const QImage* backdrop = nullptr);

} // namespace platform::qt
