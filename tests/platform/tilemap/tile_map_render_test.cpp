// The tile map drawn by the window's renderer: tiles fill the view, the pin's picture and label sit
// above its point, and the video-free plain map keeps its background. Renders offscreen and saves
// the picture beside the test for a look (tile_map_render.png in the working folder).

#include "platform/tilemap/tile_map.h"

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "platform/qt/scene_renderer.h"
#include "platform/stb/stb_image_decoder.h"
#include "platform/stdlib/file_storage.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace platform::tilemap {
namespace {

// Every tile the same blue-green, so the test can tell tiles from the background and the pins.
class TealTiles : public TileSource {
public:
    TilePicture tile(TileKey) override { return m_tile; }
    void want(const std::vector<TileKey>&) override {}
    const std::string& problem() const override { return m_problem; }

private:
    TilePicture m_tile = [] {
        auto p = std::make_shared<DecodedImage>();
        p->width = p->height = 4;
        for (int i = 0; i < 16; ++i)
            p->rgba.insert(p->rgba.end(), {20, 160, 150, 255});
        return p;
    }();
    std::string m_problem;
};

struct Rendered {
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    stdlib::FileStorage storage{std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path(),
                                VILMORA_SOURCE_ASSETS};
    stb::StbImageDecoder decoder;
    engine::Engine engine{clock, log};
    engine::Resources resources{storage, decoder};
    TileMap* map = nullptr;

    explicit Rendered(std::unique_ptr<TileSource> source)
    {
        engine::Node* canvas = engine.scene().createNode("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->rect().stretchToParent();
        engine::Node* mapNode = canvas->createChild("onlinemapa");
        mapNode->rect().stretchToParent();
        map = &mapNode->addComponent<TileMap>(log, std::move(source));
        engine.tick();
    }
    QImage draw()
    {
        engine.tick();
        engine.tick();
        qt::SceneRenderer renderer(resources, log);
        return renderer.renderImage(engine.scene(), QSize(540, 960));
    }
};

bool near(QColor a, QColor b) { return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12; }

TEST(TileMapRender, TilesFillTheViewAndThePinStandsOnItsPoint)
{
    int argc = 1;
    char name[] = "tilemap_render";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    Rendered scene(std::make_unique<TealTiles>());
    const GeoPoint canals{-8.6538, 40.6405};
    scene.map->follow(canals);
    scene.map->setTooltipStyleHook([](TooltipStyle& style) { style.fontSize = 1080 / 50; });
    scene.map->createMarker("pin_7", {canals.lng + 0.002, canals.lat}, nullptr, "Canal Central").setScale(3);
    const QImage image = scene.draw();
    image.save("tile_map_render.png");

    const QColor teal(20, 160, 150);
    EXPECT_TRUE(near(image.pixelColor(20, 20), teal)) << "a tile in the corner";
    EXPECT_TRUE(near(image.pixelColor(270, 480), teal)) << "a tile in the middle";
    // The pin's picture ends at its point; just above it, it is not the tile.
    const glm::vec2 point = scene.map->canvasPointOf({canals.lng + 0.002, canals.lat}) * 0.5f;
    EXPECT_FALSE(near(image.pixelColor(static_cast<int>(point.x), static_cast<int>(point.y) - 12), teal));

    Rendered plain(nullptr);
    plain.map->follow(canals);
    const QImage background = plain.draw();
    EXPECT_TRUE(near(background.pixelColor(270, 480), QColor::fromRgbF(0.93f, 0.92f, 0.88f)));
}

} // namespace
} // namespace platform::tilemap
