/*
 * Feeds presses, moves, pinches and keys to an input bridge and checks what reaches the engine,
 * the focused field and the device. Clicks and touch positions are read after frame(), which ticks
 * the engine once, so a test must call it between such input and its check. The pressed button,
 * opened links and typed text are checked straight after the call, without a tick.
 */
#include "platform/qt/input_bridge.h"

#include "scene_fixture.h"

#include "engine/behaviour.h"
#include "engine/input_field.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

class InputBridgeTest : public ::testing::Test, public qttest::SceneFixture {
protected:
    // The button covers x 100 to 500 and y 100 to 300. Layout is applied here so that it has its
    // place before a test's first press.
    InputBridgeTest()
    {
        button = panel(canvas, "Botao", 100, 100, 400, 200, {1, 1, 1, 1});
        button->addComponent<engine::Button>().onClick.add([this] { ++clicks; });
        engine.scene().applyLayout();
    }
    // Moves the clock on by a sixtieth of a second before the tick, so each call is one frame with
    // time passing.
    void frame()
    {
        clock.advance(1.0 / 60);
        engine.tick();
    }

    platform::qt::InputBridge input{engine, device, log};
    engine::Node* button = nullptr;
    int clicks = 0;
};

TEST_F(InputBridgeTest, APressShowsTheButtonWhileTheFingerIsOnItAndTapsReachTheEngine)
{
    // The button's exact centre: 100 + 400 / 2 and 100 + 200 / 2.
    input.press(0, {300, 200});
    EXPECT_EQ(input.pressed(), button);
    frame();
    input.release(0, {300, 200});
    frame();
    EXPECT_EQ(input.pressed(), nullptr);
    EXPECT_EQ(clicks, 1);

    input.press(0, {300, 200});
    input.move(0, {320, 260}); // still over the button
    EXPECT_EQ(input.pressed(), button);
    // y = 600 is well past the button's edge at 300, so the press no longer shows and the release
    // there adds no click.
    input.move(0, {300, 600}); // off it
    EXPECT_EQ(input.pressed(), nullptr);
    input.release(0, {300, 600});
    frame();
    EXPECT_EQ(clicks, 1);

    // Moves without a press (hovering) reach nothing.
    input.move(0, {300, 200});
    EXPECT_EQ(engine.input().pending(), 0u);
}

TEST_F(InputBridgeTest, ATapOnALinkOpensItsAddressThroughTheDevice)
{
    engine::Node* text = label(canvas, "Privacidade", 0, 600, 1080, 60, "Ver <link=\"https://example.org/p\">aqui</link>");
    text->component<engine::Text>()->fontSize = 40;
    engine.scene().applyLayout();
    // "Ver " is four characters of 20 units; the link starts at x = 80.
    input.press(0, {100, 620});
    input.release(0, {100, 620});
    // x = 30 falls on the plain "Ver ", so of the two taps only the first opens an address.
    input.press(0, {30, 620});
    input.release(0, {30, 620});
    ASSERT_EQ(device.urls.size(), 1u);
    EXPECT_EQ(device.urls[0], "https://example.org/p");

    // When nothing opens it, the nearest page above the text that takes the message hears of it.
    std::vector<std::string> heard;
    struct Page : engine::Behaviour {};
    auto& page = canvas->addComponent<Page>();
    page.handle("OnLinkNotOpened", [&](const std::string& url) { heard.push_back(url); });
    device.openUrlError = "nothing on this computer opens web addresses";
    input.press(0, {100, 620});
    input.release(0, {100, 620});
    EXPECT_EQ(heard, std::vector<std::string>{"https://example.org/p"});
}

TEST_F(InputBridgeTest, ATouchpadPinchIsTwoFingersSpreading)
{
    input.pinch({540, 900}, 0.0);
    frame();
    ASSERT_EQ(engine.input().touchCount(), 2u);
    const auto spread = [&] { return glm::distance(engine.input().touch(0).position, engine.input().touch(1).position); };
    EXPECT_FLOAT_EQ(spread(), 200.0f);
    // The distance grows by the pinch's amount: 200 * (1 + 0.5) = 300.
    input.pinch({540, 900}, 0.5);
    frame();
    EXPECT_FLOAT_EQ(spread(), 300.0f);
    EXPECT_FLOAT_EQ((engine.input().touch(0).position.x + engine.input().touch(1).position.x) / 2, 540.0f) << "about the centre";
    input.endPinch();
    frame();
    frame();
    EXPECT_EQ(engine.input().touchCount(), 0u);
}

TEST_F(InputBridgeTest, KeysGoToTheFocusedFieldOnly)
{
    engine::Node* node = box(canvas, "Codigo", 100, 800, 600, 120);
    auto& field = node->addComponent<engine::InputField>();
    std::string ended;
    field.onEndEdit.add([&](const std::string& t) { ended = t; });

    EXPECT_FALSE(input.key(Qt::Key_A, "a")); // nothing focused
    field.focus();
    // The rows build on each other, so their order matters. Backspace after Left still removes the
    // "B", leaving "a": the arrow neither typed anything nor moved the place of deletion.
    static const struct {
        int key;
        const char* text;
        const char* after;
    } keys[] = {
        {Qt::Key_A, "a", "a"},  {Qt::Key_B, "B", "aB"}, {Qt::Key_Tab, "\t", "aB"},
        {Qt::Key_Left, "", "aB"}, {Qt::Key_Backspace, "\b", "a"}, {Qt::Key_Ccedilla, "ç", "aç"},
    };
    for (const auto& k : keys) {
        input.key(k.key, QString::fromUtf8(k.text));
        EXPECT_EQ(field.text(), k.after) << "after key " << k.key;
    }
    // Return is taken by the field, ends the entry and hands the final text to onEndEdit.
    EXPECT_TRUE(input.key(Qt::Key_Return, "\r"));
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ended, "aç");

    // Pressing elsewhere ends an entry too.
    field.focus();
    input.press(0, {300, 200});
    EXPECT_FALSE(field.focused());
}

} // namespace
