// The tile map as the app sees it: markers in the scene dump, following the device, panning,
// zooming, the tooltip hook, and what it shows without tiles or with a broken tile file.

#include "platform/tilemap/tile_map.h"

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/scene_dump.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "platform/tilemap/mbtiles_tile_source.h"
#include "platform/tilemap/mercator.h"
#include "tile_test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform::tilemap {
namespace {

// A source that has every tile at once.
class AllTiles : public TileSource {
public:
    // Any key gets the same shared one-pixel RGBA picture, so a tile is ready the first time the
    // map asks and no test has to wait for loading.
    TilePicture tile(TileKey) override { return m_tile; }
    // Each call replaces the list, so `wanted` holds only the map's latest request, in the order
    // the map gave it. The middle-first test relies on that order.
    void want(const std::vector<TileKey>& keys) override { wanted = keys; }
    const std::string& problem() const override { return m_problem; }
    std::vector<TileKey> wanted;

private:
    TilePicture m_tile = std::make_shared<DecodedImage>(DecodedImage{1, 1, {1, 2, 3, 255}});
    std::string m_problem;
};

const GeoPoint kCanals{-8.6538, 40.6405};

struct TileMapTest : ::testing::Test {
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    engine::Engine engine{clock, log};
    // Both pointers are set by make() and own nothing. The nodes belong to the scene, so the
    // pointers stay good only while the engine keeps that tree.
    TileMap* map = nullptr;
    engine::Node* mapNode = nullptr;

    // Builds Canvas > MapaOnline > onlinemapa, each stretched to its parent, so the map fills the
    // whole canvas. A null `source` gives a map without tiles. Call it once, before anything that
    // touches `map` or `mapNode`.
    void make(std::unique_ptr<TileSource> source)
    {
        auto canvas = std::make_unique<engine::Node>("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->rect().stretchToParent();
        engine::Node* panel = canvas->createChild("MapaOnline");
        panel->rect().stretchToParent();
        mapNode = panel->createChild("onlinemapa");
        mapNode->rect().stretchToParent();
        map = &mapNode->addComponent<TileMap>(log, std::move(source));
        // Moving the unique_ptr hands over ownership but leaves the nodes where they are, so `map`
        // and `mapNode` taken above still point at them.
        engine.scene().root().addChild(std::move(canvas));
        frame();
        frame();
    }
    // The clock moves before the tick, so the tick already sees the new time. A test that advances
    // the clock itself gets this step on top: 0.2 s and then frame() makes 0.25 s.
    void frame(double dt = 0.05)
    {
        clock.advance(dt);
        engine.tick();
    }
    // The scene dump's entry for the node at a path of names below the map.
    nlohmann::ordered_json dumped(const std::vector<std::string>& path)
    {
        nlohmann::ordered_json entry = engine::dumpNode(*mapNode);
        // Goes down one level per name. If siblings share a name the last one wins, and a final
        // name without a match gives a null entry, which callers can test with is_null().
        for (const auto& name : path) {
            nlohmann::ordered_json next;
            for (const auto& child : entry.value("children", nlohmann::ordered_json::array()))
                if (child.value("name", "") == name)
                    next = child;
            entry = next;
        }
        return entry;
    }
};

TEST_F(TileMapTest, MarkersAreNamedNodesUnderTheMapWithTheirLabelsAsText)
{
    make(nullptr);
    map->createMarker("Player", {0, 0}, nullptr, "Player");
    auto& pin = map->createMarker("pin_7", kCanals, nullptr, "Canal Central");
    pin.setScale(3);
    frame();
    engine::Node* pinNode = mapNode->find("pins/pin_7");
    ASSERT_TRUE(pinNode);
    EXPECT_EQ(pinNode->component<engine::Text>()->text, "Canal Central");
    EXPECT_EQ(pinNode->child("icon")->component<engine::Image>()->picture, "Images/pin");
    EXPECT_TRUE(mapNode->find("pins/Player"));

    const auto entry = dumped({"pins", "pin_7"});
    ASSERT_FALSE(entry.is_null()) << engine::dumpNode(*mapNode).dump(1);
    EXPECT_EQ(entry.value("text", ""), "Canal Central");
    EXPECT_EQ(dumped({"pins", "Player"}).value("text", ""), "Player");

    // Remove every marker but the player's; a new pin of a removed name is the only one of it.
    map->removeMarkersIf([](const MapMarker& m) { return m.name() != "Player"; });
    EXPECT_EQ(map->markerCount(), 1u);
    map->createMarker("pin_7", kCanals, nullptr, "Canal Central");
    // The count is Player, the removed pin_7 still waiting to go, and the new pin_7. markerCount()
    // drops at once, but the node leaves only when the frame ends, which is why the next check
    // finds 2.
    EXPECT_EQ(mapNode->find("pins")->children().size(), 3u) << "the old node goes at the end of the frame";
    frame();
    EXPECT_EQ(mapNode->find("pins")->children().size(), 2u);
}

TEST_F(TileMapTest, FollowsTheDeviceUntilPannedAndTheButtonCentresItAgain)
{
    make(nullptr);
    EXPECT_TRUE(map->following());
    map->follow(kCanals);
    EXPECT_DOUBLE_EQ(map->centre().lat, kCanals.lat) << "the centre moves before anyone reads it";
    auto* centreButton = mapNode->child("bt_centrar");
    EXPECT_FALSE(centreButton->activeSelf());

    // The handlers are called directly on the component here, without the engine's input. The
    // window's own path to them has its own test below.
    map->onBeginDrag({});
    engine::PointerEvent drag;
    drag.delta = {100.0f, 0.0f};
    map->onDrag(drag);
    EXPECT_FALSE(map->following());
    EXPECT_LT(map->centre().lng, kCanals.lng) << "dragging right shows what lies west";
    EXPECT_TRUE(centreButton->activeSelf());

    // This position lies east of kCanals (-8.6500 against -8.6538), so if follow() still moved a
    // panned view, the centre would pass kCanals and the next check would fail.
    const GeoPoint moved{-8.6500, 40.6420};
    map->follow(moved);
    EXPECT_LT(map->centre().lng, kCanals.lng) << "a panned view stays where the user put it";

    // The centre must land on `moved`, not on kCanals: a position reported while the view is
    // panned has to be remembered for the button, even though it does not move the view.
    centreButton->component<engine::Button>()->click();
    EXPECT_TRUE(map->following());
    EXPECT_DOUBLE_EQ(map->centre().lng, moved.lng);
    frame();
    EXPECT_FALSE(centreButton->activeSelf());
}

TEST_F(TileMapTest, TheWindowsDragAndWheelReachTheMap)
{
    make(nullptr);
    map->follow(kCanals);
    frame();
    // Each pointer step gets its own frame, so the engine handles press, moves and release as
    // separate events. The pointer travels 200 to the right in all, which must pan the view west.
    engine.input().pointerDown(1, 500, 900);
    frame();
    engine.input().pointerMove(1, 560, 900);
    frame();
    engine.input().pointerMove(1, 700, 900);
    frame();
    engine.input().pointerUp(1, 700, 900);
    frame();
    EXPECT_FALSE(map->following());
    EXPECT_LT(map->centre().lng, kCanals.lng);

    const double zoom = map->zoom();
    // One wheel step at the middle of the 1080 x 1920 canvas is worth half a zoom level. The next
    // test sends a delta of 2 and expects a whole level.
    engine.input().scroll(540, 960, 1);
    frame();
    EXPECT_DOUBLE_EQ(map->zoom(), zoom + 0.5);
}

TEST_F(TileMapTest, WheelPinchAndDoubleTapZoom)
{
    make(nullptr);
    map->setCentre(kCanals);
    const double start = map->zoom();
    // Taken before any zooming and off the centre on purpose: a zoom about the view's centre would
    // move this place away from `point`, and the geoAt() check after the wheel would show it.
    const glm::vec2 point = map->canvasPointOf({-8.650, 40.642});

    engine::PointerEvent wheel;
    wheel.position = point;
    wheel.scrollDelta = 2;
    map->onScroll(wheel);
    EXPECT_DOUBLE_EQ(map->zoom(), start + 1);
    const GeoPoint under = map->geoAt(point);
    EXPECT_NEAR(under.lng, -8.650, 1e-6) << "the point under the wheel stays put";
    EXPECT_NEAR(under.lat, 40.642, 1e-6);

    engine::PointerEvent tap;
    tap.position = point;
    map->onPointerClick(tap);
    // With the frame's own step the second tap comes 0.25 s after the first and counts as a double
    // tap. The third comes 1.05 s after the second, too late to pair with it.
    clock.advance(0.2);
    frame();
    map->onPointerClick(tap);
    EXPECT_DOUBLE_EQ(map->zoom(), start + 2);
    clock.advance(1.0);
    frame();
    map->onPointerClick(tap);
    EXPECT_DOUBLE_EQ(map->zoom(), start + 2) << "a lone tap does not zoom";

    // Two fingers spread to twice their distance: one level in.
    engine.input().pointerDown(1, 400, 900);
    engine.input().pointerDown(2, 600, 900);
    // The engine needs a frame with both fingers down to know their starting distance of 200. The
    // moves then make it 400, and log2(400 / 200) = 1 level is added to the start + 2 reached by
    // the taps.
    frame();
    engine.input().pointerMove(1, 300, 900);
    engine.input().pointerMove(2, 700, 900);
    frame();
    EXPECT_NEAR(map->zoom(), start + 3, 1e-6);
    engine.input().pointerUp(1, 300, 900);
    engine.input().pointerUp(2, 700, 900);
    frame();

    map->setZoom(100);
    EXPECT_DOUBLE_EQ(map->zoom(), kMaxZoom);
}

TEST_F(TileMapTest, TooltipHookSetsTheLabelsFontSize)
{
    make(nullptr);
    // The division is between integers, so 1080 / 50 gives 21 and not 21.6, which is why 21.0 is
    // expected below.
    map->setTooltipStyleHook([](TooltipStyle& style) { style.fontSize = 1080 / 50; });
    map->createMarker("pin_1", kCanals, nullptr, "Ponte");
    frame();
    EXPECT_FLOAT_EQ(mapNode->find("pins/pin_1")->component<engine::Text>()->fontSize, 21.0f);
}

TEST_F(TileMapTest, OverlappingLabelsLeaveTheOneNearerTheCentre)
{
    make(nullptr);
    map->setCentre(kCanals);
    // At zoom 16 the world is 512 * 65536 units wide, so a degree of longitude is about 93200
    // units. The pins below therefore stand about 19, 56 and 373 units east of the centre.
    const auto near = [&](double east) { return GeoPoint{kCanals.lng + east, kCanals.lat}; };
    map->createMarker("pin_1", near(0.0002), nullptr, "Canal Central");  // a few units from the centre
    map->createMarker("pin_2", near(0.0006), nullptr, "Ponte de Carcavelos"); // beside it: the labels meet
    map->createMarker("pin_3", near(0.0040), nullptr, "Salinas");       // far enough to stand alone
    frame();
    // A hidden label is a disabled Text component that keeps its string, so the tests ask for
    // enabled() and not for an empty text.
    const auto drawn = [&](const char* pin) { return mapNode->find(std::string("pins/") + pin)->component<engine::Text>()->enabled(); };
    EXPECT_TRUE(drawn("pin_1"));
    EXPECT_FALSE(drawn("pin_2"));
    EXPECT_TRUE(drawn("pin_3"));
    EXPECT_EQ(mapNode->find("pins/pin_2")->component<engine::Text>()->text, "Ponte de Carcavelos") << "still the text";

    // Moved so that the second is the nearer one, it keeps its label instead.
    map->setCentre(near(0.0008));
    frame();
    EXPECT_FALSE(drawn("pin_1"));
    EXPECT_TRUE(drawn("pin_2"));
}

TEST_F(TileMapTest, ATappedPinShowsItsLabelInACardAboveItUnlessAHookHidesIt)
{
    make(nullptr);
    map->setCentre(kCanals);
    map->createMarker("pin_1", kCanals, nullptr, "Canal Central").setScale(3);
    frame();
    // The card is there before any tap, only inactive. The same node is then shown, hidden and
    // placed, so this pointer serves the whole test.
    engine::Node* card = mapNode->find("cartao_pino");
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->activeSelf());

    const glm::vec2 point = map->canvasPointOf(kCanals);
    engine::PointerEvent tap;
    tap.position = point - glm::vec2(0.0f, 40.0f); // on the pin's picture, which stands on the point
    map->onPointerClick(tap);
    frame();
    ASSERT_TRUE(card->activeSelf());
    EXPECT_EQ(map->selectedMarker(), "pin_1");
    EXPECT_EQ(card->find("texto")->component<engine::Text>()->text, "Canal Central");
    const engine::Rect box = card->canvasRect();
    // Canvas y grows downwards, so the card's lower edge must have a smaller y than the top of the
    // picture, which rises kPinUnits times the marker's scale of 3 above the point.
    EXPECT_LT(box.y + box.height, point.y - TileMap::kPinUnits * 3) << "above the picture";
    EXPECT_NEAR(box.centre().x, point.x, 1.0f);
    EXPECT_FALSE(mapNode->find("pins/pin_1")->component<engine::Text>()->enabled()) << "the card stands for the label";

    // The hooks decide: none means hidden there.
    bool hide = true;
    // The hook reads `hide` by reference and is asked again as frames pass, so flipping the flag
    // and running one frame is enough to bring the card back, now at the box's first two values.
    map->addTooltipDrawHook([&](float, float, float, float, float, float) -> std::optional<TooltipBox> {
        if (hide)
            return std::nullopt;
        return TooltipBox{10, 20, 300, 60};
    });
    frame();
    EXPECT_FALSE(card->activeSelf());
    hide = false;
    frame();
    EXPECT_TRUE(card->activeSelf());
    EXPECT_EQ(card->canvasRect().position(), glm::vec2(10, 20));

    // A tap away from every pin closes it.
    tap.position = point + glm::vec2(300.0f, 300.0f);
    map->onPointerClick(tap);
    frame();
    EXPECT_FALSE(card->activeSelf());
}

TEST_F(TileMapTest, FrameHoldsEveryPointAtTheClosestZoomWithinTheUsualOne)
{
    make(nullptr);
    // At zoom 16 this gap is about 6100 units, more than three times the canvas height of 1920, so
    // the map has to zoom out to hold both points.
    const GeoPoint far{kCanals.lng, kCanals.lat + 0.05}; // about 5.5 km north
    map->frame({kCanals, far});
    EXPECT_FALSE(map->following());
    EXPECT_LT(map->zoom(), TileMap::kDefaultZoom);
    const engine::Rect r = mapNode->canvasRect();
    for (const GeoPoint p : {kCanals, far}) {
        const glm::vec2 q = map->canvasPointOf(p);
        EXPECT_GE(q.y, r.y + TileMap::kFrameMargin - 1);
        EXPECT_LE(q.y, r.y + r.height - TileMap::kFrameMargin + 1);
    }
    // Points this close would fit at a far closer zoom, so the result shows that framing stops at
    // the default one. A single point, as in the next call, has no extent at all and is simply
    // centred.
    map->frame({kCanals, {kCanals.lng + 0.00001, kCanals.lat}}); // a few metres apart
    EXPECT_DOUBLE_EQ(map->zoom(), TileMap::kDefaultZoom);
    map->frame({far});
    EXPECT_NEAR(map->centre().lat, far.lat, 1e-9);
}

TEST_F(TileMapTest, WithoutTilesAPlainBackgroundAndAScaleBar)
{
    make(nullptr);
    map->follow(kCanals);
    frame();
    EXPECT_TRUE(mapNode->component<engine::Image>());
    EXPECT_TRUE(mapNode->child("tiles")->children().empty());
    const std::string scale = mapNode->find("scale_bar/scale_text")->component<engine::Text>()->text;
    // 100 m takes about 110 units here. 200 m would need about 221, just over the limit of 220
    // checked below.
    EXPECT_EQ(scale, "100 m") << "at zoom 16 over Aveiro a unit is about 0.9 m";
    EXPECT_GT(map->scaleBarUnits(), 0.0f);
    EXPECT_LE(map->scaleBarUnits(), 220.0f);
}

TEST_F(TileMapTest, TilesCoverTheViewMiddleFirst)
{
    auto source = std::make_unique<AllTiles>();
    // Kept before the move because the map then owns the source. It may be read only while the map
    // lives.
    AllTiles* tiles = source.get();
    make(std::move(source));
    map->follow(kCanals);
    frame();
    // 1080 x 1920 in 512-unit tiles: 3 or 4 across, 4 or 5 down.
    ASSERT_GE(tiles->wanted.size(), 12u);
    ASSERT_LE(tiles->wanted.size(), 20u);
    // Projected units divided by the tile size give column and row with a fraction, which the
    // casts cut off. For kCanals the column is 31192.6, so tile 31192.
    const glm::dvec2 middle = project(kCanals, 16) / kTileUnits;
    EXPECT_EQ(tiles->wanted[0], (TileKey{16, static_cast<int>(middle.x), static_cast<int>(middle.y)}));
    std::size_t shown = 0;
    // Counts only active nodes, each adding 1, so every wanted tile must have a visible node and
    // no extra one may be showing.
    for (auto* tile : mapNode->child("tiles")->children())
        shown += tile->activeSelf();
    EXPECT_EQ(shown, tiles->wanted.size());
}

TEST_F(TileMapTest, ABrokenTileFileIsAClearMessageOverThePlainBackground)
{
    const auto file = std::filesystem::temp_directory_path() / "vilmora-broken-tiles.mbtiles";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // source opens the file.
    std::ofstream(file) << "not sqlite at all, only text that is long enough to fill a header...........";
    tilemaptest::PicDecoder decoder;
    make(std::make_unique<MbtilesTileSource>(file, decoder));
    frame();
    auto* notice = mapNode->child("map_notice");
    EXPECT_TRUE(notice->activeSelf());
    // The last part is SQLite's own wording for a file that is not a database. The notice and the
    // log must carry the same message, the log with a [TileMap] prefix.
    const std::string message = "the map file " + file.string() + " is not an MBTiles file: file is not a database";
    EXPECT_EQ(notice->component<engine::Text>()->text, message);
    EXPECT_TRUE(log.contains(LogLevel::Error, "[TileMap] " + message));
    EXPECT_TRUE(mapNode->child("tiles")->children().empty());
    std::filesystem::remove(file);
}

} // namespace
} // namespace platform::tilemap
