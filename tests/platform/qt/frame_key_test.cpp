// The window paints only when the frame key changes: every change the renderer would show must
// change it, and an unchanged screen must keep it.

#include "scene_fixture.h"

#include "engine/canvas_group.h"
#include "engine/input_field.h"
#include "engine/light.h"
#include "engine/mesh_renderer.h"
#include "engine/scroll_rect.h"
#include "platform/qt/frame_key.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a fresh fixture for each TEST_F, so every test starts from its own engine,
// canvas and scene, and no node or focus is carried from one test to the next.
class FrameKeyTest : public ::testing::Test, public qttest::SceneFixture {};

// Each row takes the key of a laid-out scene, makes one change, lays out again and compares. The
// rows expecting no difference matter as much as the others: a key that moved without a visible
// change would repaint an idle window.
TEST_F(FrameKeyTest, ChangesWithWhatIsDrawnAndOnlyThen)
{
    struct Nodes {
        engine::Node* panel;
        engine::Node* label;
        engine::Node* button;
        engine::Node* field;
    };
    // The lambdas capture nothing, so they convert to plain function pointers; everything a change
    // needs must come in through Nodes.
    static const struct {
        const char* change;
        void (*apply)(Nodes&);
        bool shows;
    } cases[] = {
        {"nothing", [](Nodes&) {}, false},
        {"a text", [](Nodes& n) { n.label->component<engine::Text>()->text = "Créditos"; }, true},
        {"a text's colour", [](Nodes& n) { n.label->component<engine::Text>()->color = {1, 0, 0, 1}; }, true},
        {"a colour", [](Nodes& n) { n.panel->component<engine::Image>()->color.a = 0.5f; }, true},
        {"a picture", [](Nodes& n) { n.panel->component<engine::Image>()->picture = "Images/pin"; }, true},
        {"a place", [](Nodes& n) { n.panel->rect().anchoredPosition.x += 1; }, true},
        {"a rect handed out unchanged", [](Nodes& n) { (void)n.panel->rect(); }, false},
        {"a node hidden", [](Nodes& n) { n.panel->setActive(false); }, true},
        {"a scale", [](Nodes& n) { n.panel->setLocalScale({1.1f, 1.1f, 1}); }, true},
        {"a button disabled", [](Nodes& n) { n.button->component<engine::Button>()->interactable = false; }, true},
        {"a fade", [](Nodes& n) { n.button->addComponent<engine::CanvasGroup>().alpha = 0.3f; }, true},
        {"typing", [](Nodes& n) { n.field->component<engine::InputField>()->focus(); }, true},
    };
    for (const auto& c : cases) {
        // The four nodes are built anew for every row, so a row cannot lean on what an earlier one
        // altered.
        Nodes n{panel(canvas, "panel", 0, 0, 200, 200, {0, 0, 1, 1}), label(canvas, "label", 0, 300, 600, 80, "Sair"),
                box(canvas, "button", 0, 400, 300, 100), box(canvas, "field", 0, 600, 400, 100)};
        n.button->addComponent<engine::Button>();
        n.field->addComponent<engine::InputField>();
        engine.scene().applyLayout();
        const std::uint64_t before = platform::qt::frameKey(engine.scene(), {});
        c.apply(n);
        // Layout runs before both keys, so a moved rect or a new component is compared in its
        // settled state and not halfway through.
        engine.scene().applyLayout();
        const std::uint64_t after = platform::qt::frameKey(engine.scene(), {});
        // Compares "did the key change" with "should it": a missed change and a needless one both
        // fail, naming the row.
        EXPECT_EQ(after != before, c.shows) << c.change;
        // Clears the row's nodes and ends the frame before the next row builds nodes of the same
        // names on the same canvas.
        for (engine::Node* node : {n.panel, n.label, n.button, n.field})
            node->destroy();
        engine.scene().endOfFrame();
    }
}

TEST_F(FrameKeyTest, PressingScrollingAndTheCaretsBlinkAreNewFrames)
{
    engine::Node* view = box(canvas, "view", 0, 0, 1080, 400);
    auto& scroll = view->addComponent<engine::ScrollRect>();
    engine::Node* content = box(view, "content", 0, 0, 1080, 2000);
    scroll.content = content;
    engine::Node* button = box(content, "row", 0, 0, 1080, 200);
    button->addComponent<engine::Button>();
    engine.scene().applyLayout();
    // Reads the scene as it stands at each call, so a change to the tree needs applyLayout()
    // before the next key.
    const auto key = [&](platform::qt::RenderState state) { return platform::qt::frameKey(engine.scene(), state); };

    const std::uint64_t still = key({});
    EXPECT_EQ(key({nullptr, 0.7}), still); // time alone changes nothing without a focused field
    // The same scene at the same time, with only the pressed node set, must give another key.
    EXPECT_NE(key({button, 0}), still);
    scroll.scrollBy({0, -50});
    engine.scene().applyLayout();
    const std::uint64_t scrolled = key({});
    EXPECT_NE(scrolled, still);

    box(canvas, "field", 0, 600, 400, 100)->addComponent<engine::InputField>().focus();
    engine.scene().applyLayout();
    // With a field focused, time counts only through the caret: 0.1 and 0.4 s fall in the same
    // phase and share a key, while by 0.6 s the caret has switched.
    EXPECT_EQ(key({nullptr, 0.1}), key({nullptr, 0.4}));
    EXPECT_NE(key({nullptr, 0.4}), key({nullptr, 0.6}));
}

} // namespace

namespace {

// Uses two keys: frameKey covers the whole window, screenKey only the panels over the view. Poses,
// lights and camera pictures may change the first, and only with arView set; the second must stay
// put.
TEST_F(FrameKeyTest, FollowsPosesAndLightsOnlyWhileTheViewIsOn)
{
    engine::Node* far = engine.scene().createNode("Far");
    far->setLocalPosition({0, 0, -3});
    auto& r = far->addComponent<engine::MeshRenderer>();
    r.mesh = "Cube";
    engine::Node* sun = engine.scene().createNode("Directional Light");
    auto& light = sun->addComponent<engine::Light>();
    platform::qt::RenderState on;
    on.arView = true;
    const platform::qt::RenderState off;
    engine.scene().applyLayout();
    const std::uint64_t before = platform::qt::frameKey(engine.scene(), on);
    const std::uint64_t offBefore = platform::qt::frameKey(engine.scene(), off);
    const std::uint64_t screenBefore = platform::qt::screenKey(engine.scene(), on);
    // One hundredth of a unit is enough to count as a new frame while the view is on.
    far->setLocalPosition({0.01f, 0, -3});
    EXPECT_NE(platform::qt::frameKey(engine.scene(), on), before);
    EXPECT_EQ(platform::qt::frameKey(engine.scene(), off), offBefore);
    EXPECT_EQ(platform::qt::screenKey(engine.scene(), on), screenBefore) << "the panels did not change";
    // Back at exactly the old position the old key must return: it depends on the scene's present
    // values, not on how often they were written.
    far->setLocalPosition({0, 0, -3});
    EXPECT_EQ(platform::qt::frameKey(engine.scene(), on), before);
    light.intensity = 0.5f;
    EXPECT_NE(platform::qt::frameKey(engine.scene(), on), before);
    light.intensity = 1.0f;
    r.setEnabled(false); // a lost target's renderers
    EXPECT_NE(platform::qt::frameKey(engine.scene(), on), before);
    r.setEnabled(true);
    // Copies the state so that only the picture number differs. A new camera picture needs a new
    // frame but leaves the panels' key alone.
    platform::qt::RenderState nextPicture = on;
    nextPicture.arPicture = 2;
    EXPECT_NE(platform::qt::frameKey(engine.scene(), nextPicture), before);
    EXPECT_EQ(platform::qt::screenKey(engine.scene(), nextPicture), screenBefore);
}

} // namespace
