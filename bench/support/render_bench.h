#pragma once
// What the drawing benches share: an engine scene over the source tree's assets with the Qt renderer,
// helpers that add rect nodes with pictures and texts, and the application the frames are drawn under.

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/text.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "platform/qt/scene_renderer.h"
#include "platform/qt/view_transform.h"
#include "platform/stb/stb_image_decoder.h"
#include "platform/stdlib/file_storage.h"

#include <QSize>

#include <filesystem>
#include <string>

namespace benchsupport {

// Whether the application takes Qt's offscreen platform always or only when none is set.
enum class QtPlatform { Offscreen, FromEnvironment };

// Makes the one QGuiApplication the frames need, named `name`; later calls do nothing.
void ensureApp(const char* name, QtPlatform platform = QtPlatform::Offscreen);

// The view that fits the 1080 x 1920 reference canvas into an image of `size`.
platform::qt::ViewTransform referenceView(QSize size);

// An engine with the Qt renderer over the source tree's assets; a bench builds its scene on top.
struct RenderBench {
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    platform::stdlib::FileStorage storage{std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path(),
                                          VILMORA_SOURCE_ASSETS};
    platform::stb::StbImageDecoder decoder;
    engine::Engine engine{clock, log};
    engine::Resources resources{storage, decoder};
    platform::qt::SceneRenderer renderer{resources, log};

    // A rect node at (x, y) with size (w, h) in canvas units from the parent's top-left corner.
    engine::Node* box(engine::Node* parent, const std::string& name, float x, float y, float w, float h);
    engine::Image& image(engine::Node* n, glm::vec4 color, std::string picture = {});
    engine::Text& text(engine::Node* n, std::string value, float size,
                       engine::TextAlignment align = engine::TextAlignment::TopLeft);
};

} // namespace benchsupport
