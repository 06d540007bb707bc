/*
 * Drives the engine's input with scripted pointers and checks which node receives what. A test
 * builds a small tree on a canvas, queues presses, moves and releases on the engine's input, and
 * runs a frame so that they are delivered to buttons, scroll views, toggles, behaviours or
 * colliders. Results are read only after that frame, mostly from the shared list of clicked names.
 * Positions are in screen pixels with y growing downwards, on a screen of 1080 by 1920.
 */
#include "engine/behaviour.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/collider.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/rect_mask.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A screen-space canvas with helpers to place buttons and panels by rect.
struct InputFixture : ::testing::Test {
    enginetest::EngineFixture f;
    Node* canvas = nullptr;
    // Names of the clicked buttons in order of arrival. The list is never emptied by the helpers,
    // so later checks in a test include the earlier clicks unless the test clears it.
    std::vector<std::string> clicks;

    void SetUp() override
    {
        canvas = f.scene().createNode("Canvas");
        canvas->addComponent<Canvas>();
    }

    // With the first three pairs at zero, the last two alone decide the rect: its size, and its
    // top left corner measured from the parent's.
    static void place(Node& n, Rect r)
    {
        n.rect() = {{0, 0}, {0, 0}, {0, 0}, {r.width, r.height}, {r.x, r.y}};
    }
    Node* button(Node& parent, const std::string& name, Rect r, bool interactable = true)
    {
        Node* n = parent.createChild(name);
        place(*n, r);
        n->addComponent<Image>();
        auto& b = n->addComponent<Button>();
        b.interactable = interactable;
        // The name is captured by copy because the reference may point to a temporary made from a
        // literal, gone long before the click.
        b.onClick.add([this, name] { clicks.push_back(name); });
        return n;
    }
    // Has an Image but no Button, so it can be hit without producing a click.
    Node* panel(Node& parent, const std::string& name, Rect r)
    {
        Node* n = parent.createChild(name);
        place(*n, r);
        n->addComponent<Image>();
        return n;
    }
    // Press and release are queued together and one frame then delivers both, so clicks is up to
    // date when tap returns.
    void tap(float x, float y)
    {
        f.engine.input().pointerDown(1, x, y);
        f.engine.input().pointerUp(1, x, y);
        f.frame();
    }
};

} // namespace

TEST_F(InputFixture, ATapReachesTheTopmostInteractableButton)
{
    // The two rects overlap from x 200 to 500 and from y 150 to 300. The first tap falls in that
    // part, where the order of the siblings decides.
    button(*canvas, "below", {100, 100, 400, 200});
    button(*canvas, "above", {200, 150, 400, 200}); // later sibling: drawn on top
    tap(250, 200);
    tap(120, 120); // only "below" is there
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
}

TEST_F(InputFixture, ANonInteractableButtonLetsTheTapThroughAndAPanelImageStopsIt)
{
    button(*canvas, "menu_button", {0, 0, 500, 500});
    button(*canvas, "disabled_on_top", {0, 0, 500, 500}, false);
    tap(50, 50);
    EXPECT_EQ(clicks, (std::vector<std::string>{"menu_button"}));

    panel(*canvas, "window_panel", {0, 0, 300, 300}); // a dialog background over both
    tap(50, 50);
    tap(400, 400); // outside the dialog
    // One more entry than before: the tap at (50, 50) was stopped by the panel, and only the one
    // at (400, 400), past its 300 pixels, reached menu_button through the disabled button.
    EXPECT_EQ(clicks, (std::vector<std::string>{"menu_button", "menu_button"}));

    // The same point asked directly: the panel is what was hit, nothing can take the click, and
    // blockedBy names the panel as the reason.
    const HitResult hit = f.engine.hitTest(50, 50);
    ASSERT_NE(hit.target, nullptr);
    EXPECT_EQ(hit.target->name(), "window_panel");
    EXPECT_EQ(hit.clickTarget, nullptr);
    EXPECT_EQ(hit.blockedBy, hit.target);
}

TEST_F(InputFixture, WhatCountsAsUnderThePointer)
{
    Node* b = button(*canvas, "bt", {0, 0, 200, 200});
    Node* label = b->createChild("label");
    label->rect().stretchToParent();
    label->addComponent<Text>().text = "Jogar";
    tap(10, 10); // the label bubbles up to its button
    EXPECT_EQ(clicks.size(), 1u);

    // Each row turns a working button into one that must not be clicked. The lambdas capture
    // nothing, which is what lets them be stored as plain function pointers.
    static const struct {
        const char* what;
        void (*change)(Node& button);
    } blockers[] = {
        {"hidden", [](Node& n) { n.setActive(false); }},
        {"canvas group not blocking", [](Node& n) { n.addComponent<CanvasGroup>().blocksRaycasts = false; }},
        {"canvas group not interactable", [](Node& n) { n.addComponent<CanvasGroup>().interactable = false; }},
    };
    for (const auto& c : blockers) {
        clicks.clear();
        // Placed from x 300, clear of bt which ends at 200, so no other button could take or hide
        // the tap.
        Node* other = button(*canvas, std::string("other-") + c.what, {300, 0, 200, 200});
        c.change(*other);
        tap(310, 10);
        EXPECT_TRUE(clicks.empty()) << c.what;
        other->destroy();
        // Lets the destroyed node go before the next case puts its own button in the same place.
        f.frame();
    }
}

TEST_F(InputFixture, ATapThatTurnsIntoADragScrollsInsteadOfClicking)
{
    Node* view = canvas->createChild("view");
    place(*view, {0, 0, 500, 400});
    view->addComponent<Image>();
    auto& scroll = view->addComponent<ScrollRect>();
    Node* content = view->createChild("content");
    // The content is 1000 high in a view of 400, so it can move by 600 at most: its y runs from 0
    // at the start to -600 at the end.
    place(*content, {0, 0, 500, 1000});
    scroll.content = content;
    button(*content, "row", {0, 0, 500, 100});
    Node* below = button(*content, "row_below_view", {0, 600, 500, 100});

    f.engine.input().pointerDown(1, 100, 300);
    f.engine.input().pointerMove(1, 100, 250);
    f.engine.input().pointerMove(1, 100, 100);
    f.engine.input().pointerUp(1, 100, 100);
    f.frame();
    EXPECT_TRUE(clicks.empty());
    // The pointer went from y 300 to 100, and the content followed by the full -200. The distance
    // used up in recognising the drag is not lost.
    EXPECT_FLOAT_EQ(content->rect().anchoredPosition.y, -200.0f);

    f.engine.input().pointerDown(1, 100, 100);
    f.engine.input().pointerMove(1, 100, -900); // far past the end: clamped
    f.engine.input().pointerUp(1, 100, -900);
    f.frame();
    // From -200 this drag of 1000 pixels would lead to -1200, but the content stops at 400 - 1000
    // = -600. The normalized position counts from the end, so it is 0 here.
    EXPECT_FLOAT_EQ(content->rect().anchoredPosition.y, -600.0f);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);

    // The row lies at y 600 of the content, and 600 - 600 puts it at 0 to 100 on the screen, where
    // the tap at y 50 finds it.
    tap(100, 50); // the lower row is now at the top of the view
    EXPECT_EQ(clicks, (std::vector<std::string>{"row_below_view"}));
    (void)below;

    f.engine.input().scroll(100, 100, 2); // two wheel steps back towards the start
    f.frame();
    // A positive wheel value adds to y, which moves the content back towards its start.
    EXPECT_FLOAT_EQ(content->rect().anchoredPosition.y, -600.0f + 2 * ScrollRect::kWheelStep);
}

TEST_F(InputFixture, ADragTakingBehaviourGetsBeginDragAndEndInsteadOfAClick)
{
    struct Dragger : Behaviour {
        std::vector<std::string> events;
        glm::vec2 moved{0.0f};
        // Asks for drag along with click, down and up, so that the order of all of them can be
        // seen on one behaviour.
        Dragger() { setPointerEvents(PointerEvents::Drag | PointerEvents::Click | PointerEvents::Down | PointerEvents::Up); }
        void onPointerDown(const PointerEvent&) override { events.push_back("down"); }
        void onPointerUp(const PointerEvent&) override { events.push_back("up"); }
        void onPointerClick(const PointerEvent&) override { events.push_back("click"); }
        void onBeginDrag(const PointerEvent&) override { events.push_back("begin"); }
        void onDrag(const PointerEvent& e) override { events.push_back("drag"); moved += e.delta; }
        void onEndDrag(const PointerEvent&) override { events.push_back("end"); }
    };
    Node* photo = panel(*canvas, "foto", {0, 0, 600, 600});
    auto& dragger = photo->addComponent<Dragger>();
    f.engine.input().pointerDown(1, 100, 100);
    f.engine.input().pointerMove(1, 105, 100); // within the threshold: still a tap
    f.engine.input().pointerMove(1, 160, 100);
    f.engine.input().pointerMove(1, 200, 140);
    f.engine.input().pointerUp(1, 200, 140);
    f.frame();
    // The small first move leaves no event. The move to x 160 brings both "begin" and the first
    // "drag", and the release gives "end" before "up", with no "click" at all.
    EXPECT_EQ(dragger.events, (std::vector<std::string>{"down", "begin", "drag", "drag", "end", "up"}));
    // The drag deltas add up to the whole way from the press, the part within the threshold included.
    EXPECT_EQ(dragger.moved, glm::vec2(100, 40));
    // Having been dragged does not spoil the next press: a tap without movement still ends in a
    // click.
    tap(10, 10);
    EXPECT_EQ(dragger.events.back(), "click");
}

TEST_F(InputFixture, ARowDestroyedByAnEarlierTapOfTheSameFrameTakesNoMoreTaps)
{
    Node* rowA = button(*canvas, "row", {0, 0, 500, 100});
    // Moved behind the row, so the first tap reaches the row and "under" can be hit only once the
    // row is gone.
    button(*canvas, "under", {0, 0, 500, 100})->setAsFirstSibling();
    // This is a second listener on the button. The one added by the helper records the name, and
    // this one destroys the node while its own click is being delivered.
    rowA->component<Button>()->onClick.add([rowA] { rowA->destroy(); }); // a list refresh
    // tap is not used here because it runs a frame after each release. Both taps have to wait for
    // the same frame, so the second must be aimed after the first has taken effect.
    for (int i = 0; i < 2; ++i) {
        f.engine.input().pointerDown(1, 10, 10);
        f.engine.input().pointerUp(1, 10, 10);
    }
    f.frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"row", "under"}));
}

TEST_F(InputFixture, ContentOutsideAScrollViewportCannotBeTapped)
{
    Node* view = canvas->createChild("view");
    place(*view, {0, 0, 500, 400});
    auto& scroll = view->addComponent<ScrollRect>();
    Node* content = view->createChild("content");
    place(*content, {0, 0, 500, 1000});
    scroll.content = content;
    // The row covers y 500 to 600 and the view ends at 400. The tap at 550 is inside the row's own
    // rect, so only the clipping by the view can keep it from being clicked.
    button(*content, "hidden_row", {0, 500, 500, 100});
    tap(100, 550);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputFixture, WhatLiesPastAMasksEdgeCannotBeTapped)
{
    Node* map = canvas->createChild("map");
    place(*map, {0, 300, 500, 400});
    map->addComponent<RectMask>();
    // Its y of -200 counts from the map's top at 300, so the pin covers y 100 to 200 on the
    // screen. The tap at (50, 150) would hit it if the mask were ignored.
    button(*map, "pin_past_the_edge", {0, -200, 100, 100}); // above the map, over nothing else
    button(*map, "pin_inside", {200, 100, 100, 100});
    tap(50, 150);
    tap(250, 450);
    EXPECT_EQ(clicks, std::vector<std::string>{"pin_inside"});
}

TEST_F(InputFixture, WithNoUiUnderThePointerTheNearestColliderGetsTheTap)
{
    struct Tappable : Behaviour {
        // Has no initial value, so out must be set right after the component is added and before
        // any pointer event arrives.
        std::vector<std::string>* out;
        std::string id;
        void onPointerDown(const PointerEvent&) override { out->push_back(id + ".down"); }
        void onPointerClick(const PointerEvent&) override { out->push_back(id + ".click"); }
    };
    Node* cameraNode = f.scene().createNode("ARCamera");
    cameraNode->addComponent<Camera>().isMain = true; // at the origin, looking along -Z
    std::vector<std::string> got;
    // The far one is created first, so the expected result cannot come from the order of creation.
    // Both lie on the camera's axis, and the tap at the centre passes through the two.
    for (auto [name, z] : {std::pair{"far", -20.0f}, std::pair{"near", -5.0f}}) {
        Node* n = f.scene().createNode(name);
        n->setLocalPosition({0, 0, z});
        n->addComponent<Collider>();
        auto& t = n->addComponent<Tappable>();
        t.out = &got;
        t.id = name;
    }
    tap(540, 960); // screen centre
    EXPECT_EQ(got, (std::vector<std::string>{"near.down", "near.click"}));

    got.clear();
    // The overlay has an Image and no handler. It receives nothing itself, yet it must still keep
    // the tap from the colliders behind it.
    panel(*canvas, "overlay", {0, 0, 1080, 1920}); // UI in front: no world hit
    tap(540, 960);
    EXPECT_TRUE(got.empty());
}

TEST_F(InputFixture, TogglesFlipAndTouchesAreReportedPerFrame)
{
    Node* n = canvas->createChild("toggle");
    place(*n, {0, 0, 100, 100});
    auto& toggle = n->addComponent<Toggle>();
    std::vector<bool> changes;
    toggle.onValueChanged.add([&](bool on) { changes.push_back(on); });

    // The press and the release come in different frames, which makes each phase visible: Began in
    // the frame of the press, Stationary while nothing moves, Ended for the one frame of the
    // release, and then no touch at all.
    f.engine.input().pointerDown(3, 10, 10);
    f.frame();
    ASSERT_EQ(f.engine.input().touchCount(), 1u);
    EXPECT_EQ(f.engine.input().touch(0).phase, TouchPhase::Began);
    f.frame();
    EXPECT_EQ(f.engine.input().touch(0).phase, TouchPhase::Stationary);
    f.engine.input().pointerUp(3, 10, 10);
    f.frame();
    EXPECT_EQ(f.engine.input().touch(0).phase, TouchPhase::Ended);
    f.frame();
    EXPECT_EQ(f.engine.input().touchCount(), 0u);
    // The whole press and release is one flip, so the listener hears of it once.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

// The limit and the deletion count code points, not bytes. In the second row the characters take
// 1, 2, 3 and 4 bytes; a limit of 3 keeps the first six bytes, and one deletion then removes all
// three bytes of the euro sign. Cutting inside a character would leave text that is not valid
// UTF-8.
TEST_F(InputFixture, AnInputFieldLimitsAndDeletesWholeCodePoints)
{
    auto& field = canvas->createChild("field")->addComponent<InputField>();
    field.characterLimit = 3;
    static const struct {
        const char* typed;
        const char* kept;
        const char* afterDelete;
    } cases[] = {
        {"abcd", "abc", "ab"},
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9"}, // é € 😀
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", ""},
        {"\x80\x80\x80\x80", "\x80\x80\x80", "\x80\x80"},   // stray bytes count one each
        {"a\xC3\xA9\x80", "a\xC3\xA9\x80", "a\xC3\xA9"},   // a stray byte after a whole é goes alone
    };
    for (const auto& c : cases) {
        // Empties the field first, because typed text is added to what is there and would count
        // towards the limit.
        field.setText("");
        field.typeText(c.typed);
        // The typed text is printed through PrintToString, since some rows are not valid UTF-8.
        EXPECT_EQ(field.text(), c.kept) << testing::PrintToString(std::string(c.typed));
        field.deleteBackward();
        EXPECT_EQ(field.text(), c.afterDelete) << testing::PrintToString(std::string(c.typed));
    }
}
