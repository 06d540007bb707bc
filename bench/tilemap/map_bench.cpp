// One frame of the tile map at the full 1080 x 1920 reference size with 100 pins over a view of
// tiles: the map's own layout (tiles wanted and placed, pins, scale bar) and the Qt renderer's
// drawing of the result.

#include "engine/canvas.h"
#include "engine/node.h"
#include "platform/tilemap/tile_map.h"
#include "support/render_bench.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <memory>
#include <string>

namespace {

using namespace platform::tilemap;

// Every tile at hand: a 256-pixel picture, as a tile server sends.
class BenchTiles : public TileSource {
public:
    BenchTiles()
    {
        auto picture = std::make_shared<platform::DecodedImage>();
        picture->width = picture->height = 256;
        picture->rgba.assign(256 * 256 * 4, 0);
        for (std::size_t i = 0; i < picture->rgba.size(); i += 4) {
            // i advances by 4, so i % 40 runs 0, 4 up to 36: red goes from 200 to 236 and repeats
            // every 10 pixels, staying inside a byte.
            picture->rgba[i] = static_cast<std::uint8_t>(200 + i % 40);
            picture->rgba[i + 1] = 220;
            picture->rgba[i + 2] = 210;
            picture->rgba[i + 3] = 255;
        }
        m_tile = picture;
    }
    // Each key gets the same shared picture, so no loading or decoding of tiles enters the timing.
    TilePicture tile(TileKey) override { return m_tile; }
    void want(const std::vector<TileKey>&) override {}
    const std::string& problem() const override { return m_problem; }

private:
    TilePicture m_tile;
    std::string m_problem;
};

// The constructor does all the setup, so a benchmark that builds the scene before its loop times
// only the repeated frames.
struct MapScene : benchsupport::RenderBench {
    TileMap* map = nullptr;

    explicit MapScene(int pins)
    {
        engine::Node* canvas = engine.scene().createNode("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->rect().stretchToParent();
        engine::Node* mapNode = canvas->createChild("onlinemapa");
        mapNode->rect().stretchToParent();
        map = &mapNode->addComponent<TileMap>(log, std::make_unique<BenchTiles>());
        map->setTooltipStyleHook([](platform::TooltipStyle& style) { style.fontSize = 1080 / 50; });
        const platform::GeoPoint centre{-8.6538, 40.6405};
        map->follow(centre);
        for (int i = 0; i < pins; ++i) {
            // 37 and 53 share no factor with 100, so up to 100 pins get distinct offsets, the same
            // on every run. Pin 1 has dx = (37 - 50) * 0.00012 = -0.00156 and dy = (53 - 50) *
            // 0.00008 = 0.00024 degrees.
            const double dx = ((i * 37) % 100 - 50) * 0.00012, dy = ((i * 53) % 100 - 50) * 0.00008;
            auto& pin = map->createMarker("pin_" + std::to_string(i), {centre.lng + dx, centre.lat + dy}, nullptr,
                                          "Ponto de interesse " + std::to_string(i));
            pin.setScale(3);
        }
        // The map node is stretched to its parent, so it needs this pass to get its size before
        // redraw uses it; the second pass lays out what redraw placed.
        engine.scene().applyLayout();
        map->redraw();
        engine.scene().applyLayout();
    }
};

void ensureApp()
{
    benchsupport::ensureApp("map_bench");
}

void BM_MapLayout100Pins(benchmark::State& state)
{
    // Nothing is painted here, so this benchmark measures the map's layout work without the
    // renderer.
    MapScene scene(100);
    for (auto _ : state) {
        scene.map->redraw();
        scene.engine.scene().applyLayout();
    }
}
BENCHMARK(BM_MapLayout100Pins)->Unit(benchmark::kMicrosecond);

void BM_MapFrame100Pins(benchmark::State& state)
{
    // The application has to exist before the renderer draws text, since Qt's fonts depend on it.
    ensureApp();
    MapScene scene(100);
    QImage target(QSize(1080, 1920), QImage::Format_ARGB32_Premultiplied);
    const auto view = benchsupport::referenceView(target.size());
    for (auto _ : state) {
        scene.map->redraw();
        scene.engine.scene().applyLayout();
        QPainter painter(&target);
        scene.renderer.render(painter, scene.engine.scene(), view);
        // Ends painting inside the timed frame, so the drawing is complete before the pixels are
        // handed to DoNotOptimize.
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_MapFrame100Pins)->Unit(benchmark::kMillisecond);

} // namespace
