// The app's real main screen after the safety warning: one frame of its main menu drawn at the
// default window size and at the full reference size when something changed (layout, frame key and
// drawing), and what an unchanged menu costs per frame (a tick and the frame key, no painting).
// Read against BM_PlainQPainterReference of qt_bench in the same run.

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/layout_revision.h"
#include "platform/qt/frame_key.h"
#include "platform/qt/scene_renderer.h"
#include "runner/app_setup.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include <filesystem>
#include <memory>

namespace {

struct MenuApp {
    std::unique_ptr<vilmora::App> app;
    std::unique_ptr<platform::qt::SceneRenderer> renderer;
};

void frames(vilmora::App& app, int count)
{
    for (int i = 0; i < count; ++i) {
        app.steppedClock.advance();
        app.engine.tick();
    }
}

// Taps the button once it is shown, as the script runner's `waitfor NAME shown` then `tap NAME` do.
void tap(vilmora::App& app, const char* name)
{
    for (int i = 0; i < 600; ++i) {
        if (engine::Node* n = app.engine.scene().findActive(name)) {
            const glm::vec2 at = n->centre();
            app.engine.input().pointerDown(0, at.x, at.y);
            frames(app, 1);
            app.engine.input().pointerUp(0, at.x, at.y);
            frames(app, 5);
            return;
        }
        frames(app, 1);
    }
    std::abort(); // the screen changed: this bench must follow it
}

MenuApp& menuApp()
{
    static MenuApp menu = [] {
        static int argc = 1;
        static char name[] = "app_frame_bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives until the program ends
        const auto folder = std::filesystem::temp_directory_path() / "vilmora-app-frame-bench";
        vilmora::Options options;
        options.display = vilmora::DisplayMode::Headless;
        options.dataDir = folder / "data";
        options.cacheDir = folder / "cache";
        options.assetsDir = VILMORA_SOURCE_ASSETS;
        options.api = "https://127.0.0.1:9/api/"; // nothing listens: the menu needs no platform
        options.storage = "https://127.0.0.1:9/storage/";
        options.web = "https://127.0.0.1:9";
        auto made = vilmora::makeApp(options, vilmora::ClockKind::Stepped);
        if (!made)
            std::abort();
        MenuApp m{std::move(made.value()), nullptr};
        m.renderer = std::make_unique<platform::qt::SceneRenderer>(m.app->resources, m.app->log);
        tap(*m.app, "bt_avisovoltar");
        tap(*m.app, "bt_f");
        frames(*m.app, 60);
        if (!m.app->engine.scene().findActive("bt_novojogo"))
            std::abort();
        return m;
    }();
    return menu;
}

void BM_RealMainMenuFrame(benchmark::State& state)
{
    MenuApp& m = menuApp();
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    const QSizeF reference(engine::Canvas::kReferenceSize.x, engine::Canvas::kReferenceSize.y);
    const auto view = platform::qt::ViewTransform::fit(QSizeF(size), reference);
    engine::Scene& scene = m.app->engine.scene();
    for (auto _ : state) {
        engine::markLayoutChanged();
        scene.applyLayout();
        benchmark::DoNotOptimize(platform::qt::frameKey(scene, {}));
        QPainter painter(&target);
        m.renderer->render(painter, scene, view);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RealMainMenuFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_RealMainMenuIdle(benchmark::State& state)
{
    MenuApp& m = menuApp();
    for (auto _ : state) {
        m.app->steppedClock.advance();
        m.app->engine.tick();
        benchmark::DoNotOptimize(platform::qt::frameKey(m.app->engine.scene(), {}));
    }
}
BENCHMARK(BM_RealMainMenuIdle)->Unit(benchmark::kMicrosecond);

} // namespace
