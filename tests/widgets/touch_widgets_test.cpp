// The touch widgets with the engine alone: photo strips driven by pointer drags and their buttons,
// the tap relay, pinch zoom, the highlight, the screen-rectangle test and the virtual button.

#include "widgets/hide_tooltip_over_ui.h"
#include "widgets/image_slider.h"
#include "widgets/mouse_drag_behaviour.h"
#include "widgets/obelisco_click_object.h"
#include "widgets/obelisco_image_slider.h"
#include "widgets/obelisco_vbtn.h"
#include "widgets/object_highlighter.h"
#include "widgets/pan_zoom.h"
#include "widgets/pontes_image_slider.h"
#include "widgets/slide_show.h"
#include "widgets/tap_relay.h"

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "platform/scripted_ar/scripted_ar_engine.h"

#include <gtest/gtest.h>

namespace {

// The tests build small scenes, send pointer, scroll or message input, tick the engine on a
// hand-advanced clock and check what the widgets did. For the photo strips this type stands in for
// the page's controller: a strip asks it whether dragging is locked and tells it each slide it
// settles on, and the told list keeps those reports in order. makeStrip() binds the two, and
// swipe() plays a finger drag over the strip one frame at a time. The remaining tests reach their
// widgets through the same engine, through the tap message, or by calling a static function.
struct FakeSlideShow : engine::Behaviour, vilmora::SlideShow {
    bool locked = false;
    std::vector<int> told;
    bool stripLocked() const override { return locked; }
    void GetSlideNum(int num) override { told.push_back(num); }
};

struct TouchWidgets : ::testing::Test {
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    engine::Engine engine{clock, log};
    // Points at the controller made by the latest makeStrip(). It dangles once the scene's nodes
    // are destroyed, until the next makeStrip() sets it again.
    FakeSlideShow* show = nullptr;

    // The short default step matters to the strips, which travel speed times dt in a frame: at
    // speed 100000 that is 2000 units, enough to reach any slide these tests snap to.
    void frame(double dt = 0.02)
    {
        clock.advance(dt);
        engine.tick();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            frame();
    }

    // A screen canvas whose full-width strip lies under the screen's centre, bound to its controller.
    template <typename Strip>
    Strip& makeStrip()
    {
        engine::Node* controller = engine.scene().createNode("GameController");
        show = &controller->addComponent<FakeSlideShow>();
        engine::Node* canvas = engine.scene().createNode("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->rect().stretchToParent();
        engine::Node* photos = canvas->createChild("Photos");
        // Anchored and pivoted at the left edge, the strip has its x position as its scroll
        // offset. The 7500 units hold ten slides of 750, so slide n rests at -750 * (n - 1), from
        // 0 down to -6750.
        photos->rect().anchorMin = {0, 0};
        photos->rect().anchorMax = {0, 1};
        photos->rect().pivot = {0, 0};
        photos->rect().sizeDelta = {7500, 0};
        // The image gives the pointer something to hit; without it a drag would pass through the
        // node.
        photos->addComponent<engine::Image>();
        auto& strip = photos->addComponent<Strip>();
        // Bound before the first tick, so the strip has its controller from the start.
        strip.appControl = show;
        frame();
        return strip;
    }

    // A finger drag across the screen's centre by dx, released after the last move.
    void swipe(float dx)
    {
        auto& input = engine.input();
        input.pointerDown(1, 540, 960);
        frame();
        // Four equal moves, each seen by its own frame. For dx = -380 the finger passes 445, 350,
        // 255 and 160, and it lifts where the last move left it, so the release adds no distance.
        for (int i = 1; i <= 4; ++i) {
            input.pointerMove(1, 540 + dx * static_cast<float>(i) / 4, 960);
            frame();
        }
        input.pointerUp(1, 540 + dx, 960);
        frame();
    }
};

TEST_F(TouchWidgets, StripSnapsToTheSlideWhoseBandHoldsTheReleasePoint)
{
    // Neighbouring slides part halfway between their rest positions. Between -1500 and -2250 that
    // is -1875: a drag to -1880 goes on to slide 4, one to -1870 falls back to slide 3. The last
    // case ends at -1124, one unit short of the mark at -1125.
    static const struct {
        float from;
        float dx;
        float rest;
        int slide;
    } cases[] = {
        {-1500, -380, -2250, 4},  // past the halfway mark to slide 4
        {-1500, -370, -1500, 3},  // short of it: back to slide 3
        {-6000, -2000, -6750, 10}, // clamped at the end: the last slide
        {0, 300, 0, 1},            // dragged before the first slide
        {-750, -374, -750, 2},
    };
    for (const auto& c : cases) {
        // Names the failing case by its unclamped release point, such as -1880 for the first.
        SCOPED_TRACE(c.from + c.dx);
        // The previous case's canvas has to go first, or two strips would lie under the same
        // finger.
        engine.scene().root().destroyChildren();
        frame();
        auto& strip = makeStrip<vilmora::ImageSlider>();
        strip.speed = 100000;
        strip.setStripX(c.from);
        swipe(c.dx);
        frames(3);
        EXPECT_FLOAT_EQ(strip.stripX(), c.rest);
        EXPECT_EQ(strip.slideNum, c.slide);
        ASSERT_FALSE(show->told.empty());
        EXPECT_EQ(show->told.back(), c.slide);
    }
}

TEST_F(TouchWidgets, StripButtonsStepOneSlideAndStopAtTheEnds)
{
    auto& strip = makeStrip<vilmora::ImageSlider>();
    strip.speed = 100000;
    // There is nothing before slide 1, so the strip stays at 0, yet the controller is still told
    // once.
    strip.Sliding(400); // the left button at slide 1
    frame();
    EXPECT_FLOAT_EQ(strip.stripX(), 0);
    EXPECT_EQ(show->told, std::vector<int>{1});
    // 400 is more than half a slide (375), so the step carries on to -750 instead of falling back
    // to 0.
    strip.Sliding(-400);
    frame();
    EXPECT_FLOAT_EQ(strip.stripX(), -750);
    EXPECT_EQ(show->told.back(), 2);
    // The strip is placed at slide 10 by position alone. The number expected after the step is
    // still 2, as the earlier step left it.
    strip.setStripX(-6750);
    strip.Sliding(-400); // the right button at slide 10: the target stays
    frame();
    EXPECT_EQ(strip.slideNum, 2);
}

TEST_F(TouchWidgets, StripMovesAtItsSpeedAndStopsExactlyOnTheSlide)
{
    auto& strip = makeStrip<vilmora::ImageSlider>();
    strip.speed = 1000;
    strip.Sliding(-400);
    // At 1000 units a second, 0.1 s covers 100. The next frame could cover 1000 but only 650
    // remain, and the strip must stop at -750 without overshooting.
    frame(0.1);
    EXPECT_FLOAT_EQ(strip.stripX(), -100);
    frame(1.0);
    EXPECT_FLOAT_EQ(strip.stripX(), -750);
}

TEST_F(TouchWidgets, ExtraViewLocksDragsButReleaseStillSnaps)
{
    auto& strip = makeStrip<vilmora::ImageSlider>();
    strip.speed = 100000;
    // Slide 3 holds -1600. Unlocked, the swipe would end at -2200 and snap to slide 4; with the
    // drag ignored, the release snaps from -1600 to -1500.
    strip.setStripX(-1600);
    show->locked = true;
    swipe(-600);
    frames(2);
    EXPECT_FLOAT_EQ(strip.stripX(), -1500);
    EXPECT_EQ(show->told.back(), 3);
}

TEST_F(TouchWidgets, BridgesDotsGoFastAndSwipesSnapAtTheNormalSpeed)
{
    auto& strip = makeStrip<vilmora::Pontes_ImageSlider>();
    // The controller hears of slide 10 at once, before the strip has moved. At speed 10000 the
    // whole way fits into the one-second frame.
    strip.Sliding(-6749, true); // dot 10
    EXPECT_FLOAT_EQ(strip.speed, 10000);
    EXPECT_EQ(show->told.back(), 10);
    frame(1.0);
    EXPECT_FLOAT_EQ(strip.stripX(), -6750);
    // The drag ends at -6250, above the mark between slides 9 and 10 at -6375, so slide 9 wins.
    // The release also puts the speed back to 1000 after the fast jump.
    swipe(500);
    EXPECT_FLOAT_EQ(strip.speed, 1000);
    EXPECT_EQ(show->told.back(), 9);
}

TEST_F(TouchWidgets, ObeliskBandsAreItsOwn)
{
    // The pairs sit on the edges of the bands: -269 is still slide 1 and -270 already slide 2.
    // Beyond 0 and -2705 there is no slide, and slideAt() returns nothing instead of the nearest
    // one.
    static const struct {
        float x;
        int slide;
    } cases[] = {{0, 1}, {-269, 1}, {-270, 2}, {-812, 3}, {-1353, 3}, {-1896, 5}, {-2438, 6}, {-2705, 6}};
    const auto bands = vilmora::StripBands::obelisk();
    for (const auto& c : cases)
        EXPECT_EQ(bands.slideAt(c.x), c.slide) << c.x;
    EXPECT_EQ(bands.slideAt(-2706), std::nullopt);
    EXPECT_EQ(bands.slideAt(1), std::nullopt);

    auto& strip = makeStrip<vilmora::Obelisco_ImageSlider>();
    strip.speed = 100000;
    show->locked = true; // the obelisk's strip is never locked and reports nothing
    // A drag this long goes past the end, so the strip has to be held at its last position, -2705.
    swipe(-4000);
    frame();
    EXPECT_FLOAT_EQ(strip.stripX(), -2705);
    EXPECT_TRUE(show->told.empty());
}

// Counts the tap messages its node receives. The handler is registered in awake(), so a frame must
// run before the first tap, and it captures this, so it is only good while the component lives.
struct Tapped : engine::Behaviour {
    int taps = 0;
    void awake() override { handle(vilmora::TapRelay::kTapMessage, [this] { ++taps; }); }
};

TEST_F(TouchWidgets, TapRelaySendsEachBeganTouchToTheColliderUnderIt)
{
    engine::Node* cam = engine.scene().createNode("Camera");
    // The relay is handed no camera, so the scene needs one marked as main.
    cam->addComponent<engine::Camera>().isMain = true;
    engine::Node* model = engine.scene().createNode("Model");
    model->setLocalPosition({0, 0, -5});
    model->addComponent<engine::Collider>();
    auto& tapped = model->addComponent<Tapped>();
    engine.scene().createNode("Relay")->addComponent<vilmora::TapRelay>();
    frame();
    // The screen's centre looks straight at the model on the camera's axis. The count must be 1 in
    // the end: lifting the finger adds none, and the touch at (10, 10) meets no collider.
    engine.input().pointerDown(1, 540, 960);
    frame();
    engine.input().pointerUp(1, 540, 960);
    frame();
    engine.input().pointerDown(2, 10, 10); // beside the model
    frame();
    EXPECT_EQ(tapped.taps, 1);
    // A button over the model takes the tap itself.
    engine::Node* canvas = engine.scene().createNode("Canvas");
    canvas->addComponent<engine::Canvas>();
    canvas->rect().stretchToParent();
    canvas->createChild("Button")->addComponent<engine::Image>();
    frame();
    // Finger 2 is still down from the miss above and is lifted, so that finger 1 makes a fresh
    // touch over the button.
    engine.input().pointerUp(2, 10, 10);
    engine.input().pointerDown(1, 540, 960);
    frame();
    EXPECT_EQ(tapped.taps, 1);
}

TEST_F(TouchWidgets, PinchAddsOnePer100PixelsWithinTheLimits)
{
    engine::Node* cam = engine.scene().createNode("Camera");
    cam->addComponent<engine::Camera>().isMain = true;
    engine::Node* photo = engine.scene().createNode("Photo");
    photo->setLocalPosition({0, 0, -5});
    auto& zoom = photo->addComponent<vilmora::pan_zoom>();
    frame();
    auto& input = engine.input();
    // The fingers start 200 px apart. Spreading to 300 adds 1 to the scale of 1, and going on to
    // 500 adds 2 more, giving 4: each frame adds its own change in distance divided by 100.
    input.pointerDown(1, 400, 960);
    input.pointerDown(2, 600, 960);
    frame();
    input.pointerMove(1, 350, 960);
    input.pointerMove(2, 650, 960); // 100 px wider
    frame();
    EXPECT_FLOAT_EQ(photo->localScale().x, 2.0f);
    input.pointerMove(1, 250, 960);
    input.pointerMove(2, 750, 960); // 200 px wider
    frame();
    EXPECT_FLOAT_EQ(photo->localScale().x, 4.0f);
    // The distance jumps to 1650, which would add 11.5, so the upper limit has to hold. The direct
    // zoom(-100) then tests the lower one.
    input.pointerMove(1, -900, 960);
    frame();
    EXPECT_FLOAT_EQ(photo->localScale().x, zoom.zoomOutMax);
    zoom.zoom(-100);
    EXPECT_FLOAT_EQ(photo->localScale().x, zoom.zoomOutMin);
}

TEST_F(TouchWidgets, OneFingerMovesTheObjectWithItAndTheWheelZooms)
{
    engine::Node* cam = engine.scene().createNode("Camera");
    cam->addComponent<engine::Camera>().isMain = true;
    engine::Node* photo = engine.scene().createNode("Photo");
    photo->setLocalPosition({0, 0, -5});
    photo->addComponent<vilmora::pan_zoom>();
    frame();
    engine::Camera& camera = *cam->component<engine::Camera>();
    const glm::vec3 start = photo->worldPosition();
    // The object's place on the screen is worked out through the camera, so the test doesn't
    // depend on the view's angle or scale.
    const glm::vec3 onScreen = camera.worldToScreenPoint(start);

    // The finger goes down on the object and moves 200 px right, in two steps: the object's point
    // stays under the finger.
    auto& input = engine.input();
    input.pointerDown(1, onScreen.x, onScreen.y);
    frame();
    input.pointerMove(1, onScreen.x + 100, onScreen.y);
    frame();
    input.pointerMove(1, onScreen.x + 200, onScreen.y);
    frame();
    const glm::vec3 moved = camera.worldToScreenPoint(photo->worldPosition());
    EXPECT_NEAR(moved.x, onScreen.x + 200, 0.5f);
    EXPECT_NEAR(moved.y, onScreen.y, 0.5f);
    EXPECT_NEAR(photo->worldPosition().z, start.z, 1e-4f) << "at its own depth";
    // A frame without a move must not push the object on: it follows the finger's position, not a
    // repeat of its last step.
    frame();
    EXPECT_NEAR(camera.worldToScreenPoint(photo->worldPosition()).x, onScreen.x + 200, 0.5f) << "a resting finger holds it";
    input.pointerUp(1, onScreen.x + 200, onScreen.y);
    frame();

    // Three wheel steps add 0.3, so one step is 0.1. Later, -50 steps would take 5 away from 1.3,
    // and the lower limit holds the scale at 1.
    input.scroll(100, 100, 3);
    frame();
    EXPECT_NEAR(photo->localScale().x, 1.3f, 1e-5f);
    frame();
    EXPECT_NEAR(photo->localScale().x, 1.3f, 1e-5f) << "a wheel step counts in its own frame only";
    input.scroll(100, 100, -50);
    frame();
    EXPECT_FLOAT_EQ(photo->localScale().x, 1.0f) << "never below zoomOutMin";
}

TEST_F(TouchWidgets, HighlightTogglesAndTwoTapsRestoreTheMaterial)
{
    engine::Node* cube = engine.scene().createNode("Cubo(Clone)");
    auto& renderer = cube->addComponent<engine::MeshRenderer>();
    renderer.material.color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto& highlight = cube->addComponent<vilmora::ObjectHighlighter>();
    // The widget recolours the node named here, which in this test is its own.
    highlight.baseObject = cube;
    frame();
    // The message is sent straight to the node, with no relay or camera, and takes effect within
    // the call: no frame passes before the checks.
    cube->sendMessage(vilmora::TapRelay::kTapMessage);
    EXPECT_EQ(renderer.material.color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(renderer.material.shader, "Transparent/Parallax Specular");
    cube->sendMessage(vilmora::TapRelay::kTapMessage);
    EXPECT_EQ(renderer.material.color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_FALSE(highlight.isHighlighted);
    EXPECT_TRUE(log.contains("OMD Cubo(Clone)"));
}

TEST_F(TouchWidgets, ObeliskTapBringsItsMenuBackOnTheNextFrame)
{
    engine::Node* menuNode = engine.scene().createNode("menuBG");
    auto& menu = menuNode->addComponent<engine::Image>();
    // The menu starts both transparent and inactive, so the widget must undo both for it to be
    // seen.
    menu.setOpacity(0);
    menuNode->setActive(false);
    engine::Node* monument = engine.scene().createNode("Obelisco");
    auto& click = monument->addComponent<vilmora::Obelisco_ClickObject>();
    click.menu = &menu;
    frame();
    // The tap is only noted. The next frame shows the menu and clears the note, so one tap acts
    // once.
    monument->sendMessage(vilmora::TapRelay::kTapMessage);
    EXPECT_FALSE(menuNode->activeSelf());
    frame();
    EXPECT_TRUE(menuNode->activeSelf());
    EXPECT_EQ(menu.color.a, 1.0f);
    EXPECT_FALSE(click.clicked);
}

// The far edges are excluded and the near ones included: x = 980 with width 100 reaches 1080 and
// fails, 979 reaches 1079 and passes, while a rectangle starting at 0 counts as inside and one at
// -1 does not. The function is static, so no engine is needed.
TEST(MouseDragBehaviour, RectInsideScreenNeedsEveryCornerStrictlyBeforeTheEdges)
{
    static const struct {
        engine::Rect rect;
        bool inside;
    } cases[] = {
        {{0, 0, 100, 100}, true},
        {{980, 0, 100, 100}, false}, // right corners exactly on the screen's width
        {{979, 0, 100, 100}, true},
        {{0, 1820, 100, 100}, false},
        {{-1, 10, 100, 100}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vilmora::MouseDragBehaviour::IsRectInsideScreen(c.rect, {1080, 1920}), c.inside) << c.rect.x;
}

TEST_F(TouchWidgets, TooltipSitsAboveItsPointAndHidesUnderTheInterface)
{
    // The text size grows by 10 and 5 to 110 by 35, and the box is centred on the point: 500 - 55
    // = 445. The result counts y from the top, where the point lies at 1920 - 800 = 1120. The box
    // spans 1070 to 1105 and so ends 15 above it.
    const engine::Rect r = vilmora::HideTooltipOverUI::tooltipRect({100, 30}, {500, 800}, 1920);
    EXPECT_EQ(r.x, 445);
    EXPECT_EQ(r.y, 1070);
    EXPECT_EQ(r.width, 110);
    EXPECT_EQ(r.height, 35);

    auto& filter = engine.scene().createNode("Map")->addComponent<vilmora::HideTooltipOverUI>();
    engine::Node* canvas = engine.scene().createNode("Canvas");
    canvas->addComponent<engine::Canvas>();
    canvas->rect().stretchToParent();
    engine::Node* button = canvas->createChild("Button");
    // The button covers the 200 by 200 corner at the origin, so a pointer at (100, 100) is over it
    // and one at (600, 600) is clear of it.
    button->rect() = {{0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0}};
    button->addComponent<engine::Image>();
    frame();
    EXPECT_FALSE(filter.OnDrawTooltip({100, 30}, {500, 800}, {100, 100}).has_value());
    EXPECT_TRUE(filter.OnDrawTooltip({100, 30}, {500, 800}, {600, 600}).has_value());
}

TEST_F(TouchWidgets, VirtualButtonPushesTheCubeOutAndBack)
{
    // A local of the test is destroyed before the fixture's engine and scene. The widget holds a
    // pointer to it, which is why the nodes are removed at the end of the body.
    platform::scripted_ar::ScriptedArEngine ar;
    engine::Node* cube = engine.scene().createNode("cube");
    auto& vbtn = engine.scene().createNode("VB")->addComponent<vilmora::Obelisco_VBTN>(&ar);
    vbtn.vb = "VirtualButton_obelisco";
    vbtn.cube = cube;
    frame(); // no such button yet: the widget waits for it
    // Reporting the button as released makes it exist without pressing it, and the frame after
    // deliver() lets the waiting widget find it.
    ar.pressVirtualButton("VirtualButton_obelisco", false);
    ar.deliver();
    frame();
    ar.pressVirtualButton("VirtualButton_obelisco", true);
    // From here on deliver() alone moves the cube: the widget reacts to the button's event and
    // needs no frame. Releasing must bring x from 0.3 back to exactly where it began.
    ar.deliver();
    EXPECT_FLOAT_EQ(cube->worldPosition().x, 0.3f);
    ar.pressVirtualButton("VirtualButton_obelisco", false);
    ar.deliver();
    EXPECT_FLOAT_EQ(cube->worldPosition().x, 0.0f);
    engine.scene().root().destroyChildren(); // before the engine that made the button goes
    frame();
}

} // namespace
