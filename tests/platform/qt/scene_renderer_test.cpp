/*
 * Builds small scenes with the fixture's helpers, draws them offscreen and checks single pixels or
 * whole pictures. shot() lays the scene out and draws it at 270 x 480, a quarter of the 1080 x
 * 1920 canvas, and at() turns canvas units into those pixels, so the positions below are in canvas
 * units. Tests that call the renderer directly lay the scene out first. Exact picture comparisons
 * are used where nothing may change, and colour comparisons with a tolerance where blending and
 * smoothed edges shift the values a little.
 */
#include "scene_fixture.h"

#include "engine/canvas_group.h"
#include "engine/input_field.h"
#include "engine/scroll_rect.h"
#include "engine/toggle.h"
#include "platform/qt/theme.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

using qttest::at;
using qttest::difference;

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 1};

// Compares red, green and blue one by one and ignores alpha. The tolerance is per channel, so a
// default of 3 lets all three be off by 3 at once.
bool near(QColor a, QColor b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class SceneRendererTest : public ::testing::Test, public qttest::SceneFixture {};

TEST_F(SceneRendererTest, DrawsPanelsInTreeOrderOverTheBackgroundWithLetterbox)
{
    // The panels overlap from 300 to 500 on both axes. (150, 150) lies in the first one alone and
    // (400, 400) in both, so the second check depends on the drawing order.
    panel(canvas, "Under", 100, 100, 400, 400, kRed);
    panel(canvas, "Over", 300, 300, 400, 400, kBlue);
    const QImage image = shot();
    EXPECT_TRUE(near(at(image, 150, 150), Qt::red));
    EXPECT_TRUE(near(at(image, 400, 400), Qt::blue)); // the later sibling covers the earlier
    EXPECT_TRUE(near(at(image, 900, 1800), platform::qt::theme::kBackground));

    // A window wider than the canvas keeps the canvas's shape and fills the sides with the letterbox.
    engine.scene().applyLayout();
    // At a height of 480 the canvas is scaled by 0.25 to 270 x 480, which leaves bars of (600 -
    // 270) / 2 = 165 pixels. x = 5 is in the left bar, and (300, 470) is canvas point (540, 1880),
    // below both panels.
    const QImage wide = renderer.renderImage(engine.scene(), QSize(600, 480));
    EXPECT_TRUE(near(wide.pixelColor(5, 240), platform::qt::theme::kLetterbox));
    EXPECT_TRUE(near(wide.pixelColor(300, 470), platform::qt::theme::kBackground));
}

TEST_F(SceneRendererTest, TurnedAndScaledNodesTurnAboutTheirPivotWithTheirChildren)
{
    // A tall bar turned a quarter becomes a wide one around the same centre.
    engine::Node* bar = panel(canvas, "Bar", 490, 660, 100, 600, kRed);
    // With the pivot in the middle the position has to move to the middle too, 490 + 50 and 660 +
    // 300, or the bar would leave its place.
    bar->rect().pivot = {0.5f, 0.5f};
    bar->rect().anchoredPosition = {540, 960};
    panel(bar, "Tip", 0, 0, 100, 100, kBlue);
    bar->setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // The turned bar covers x 240 to 840 and y 910 to 1010, so (540, 750) is no longer inside it.
    // The tip moves with the bar's end, to x 240 to 340 or 740 to 840 depending on the direction
    // of the turn. Red at x = 780 leaves only the left end for it.
    const QImage turned = shot();
    EXPECT_TRUE(near(at(turned, 780, 960), Qt::red));
    EXPECT_TRUE(near(at(turned, 540, 750), platform::qt::theme::kBackground));
    EXPECT_TRUE(near(at(turned, 800, 960), Qt::blue) || near(at(turned, 280, 960), Qt::blue));

    // The quaternion takes w first, so this is no rotation. At half scale the upright bar covers y
    // 810 to 1110 instead of 660 to 1260.
    bar->setLocalRotation(glm::quat(1, 0, 0, 0));
    bar->setLocalScale({0.5f, 0.5f, 1});
    const QImage small = shot();
    EXPECT_TRUE(near(at(small, 540, 960), Qt::red));
    EXPECT_TRUE(near(at(small, 540, 700), platform::qt::theme::kBackground)); // inside the full-size bar only
}

TEST_F(SceneRendererTest, AHighDensityScreenGetsAsManyPixelsAsItHas)
{
    engine::Node* b = panel(canvas, "Botao", 100, 300, 880, 160, kBlue);
    b->addComponent<engine::Button>();
    label(b, "Rotulo", 0, 0, 880, 160, "Novo jogo")->component<engine::Text>()->color = {1, 1, 1, 1};
    QImage white(8, 8, QImage::Format_RGBA8888);
    white.fill(Qt::white);
    writePicture("Images/pin", white);
    box(canvas, "Pin", 100, 600, 200, 200)->addComponent<engine::Image>().setPicture("Images/pin");
    engine.scene().applyLayout();

    // A window of 270 x 480 points on a screen with two pixels per point draws like 540 x 960 pixels.
    const QImage plain = renderer.renderImage(engine.scene(), QSize(540, 960));
    QImage dense(540, 960, QImage::Format_ARGB32_Premultiplied);
    dense.setDevicePixelRatio(2);
    {
        // The painter works in points, 270 x 480 of them, because the image has a pixel ratio of
        // 2. The block ends the painter before the image's pixels are read.
        QPainter painter(&dense);
        renderer.render(painter, engine.scene(),
                        platform::qt::ViewTransform::fit(QSizeF(270, 480), QSizeF(1080, 1920)));
    }
    dense.setDevicePixelRatio(1);
    // Text and pictures are made at the screen's pixels, not enlarged from half as many.
    int far = 0;
    // A few pixels at glyph edges may round differently, so fewer than 20 of the 518,400 may be
    // off by more than 24 in a channel. Text enlarged from half the pixels would blur along its
    // edges and go past that.
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QColor a = plain.pixelColor(x, y), d = dense.pixelColor(x, y);
            far += !near(a, d, 24);
        }
    EXPECT_LT(far, 20) << "pixels that differ clearly";
}

TEST_F(SceneRendererTest, HiddenNodesAndFullyFadedGroupsDrawNothing)
{
    // The panel added next covers the whole canvas, so a hidden or faded node that still drew
    // anything would break the exact comparison with this picture.
    const QImage empty = shot();
    engine::Node* hidden = panel(canvas, "Hidden", 0, 0, 1080, 1920, kRed);
    label(hidden, "Title", 0, 0, 1080, 200, "Escondido");
    hidden->setActive(false);
    EXPECT_EQ(shot(), empty);

    hidden->setActive(true);
    auto& group = hidden->addComponent<engine::CanvasGroup>();
    group.alpha = 0;
    EXPECT_EQ(shot(), empty);

    // Half a group over half an image multiplies: a quarter of the red over the background.
    group.alpha = 0.5f;
    hidden->component<engine::Image>()->color.a = 0.5f;
    // y = 1500 is clear of the title, which ends at 200. The red's share is 0.5 * 0.5 = 0.25,
    // adding 63.75 to three quarters of the background's red, and nothing to its green.
    const QColor mixed = at(shot(), 540, 1500);
    const QColor bg = platform::qt::theme::kBackground;
    EXPECT_NEAR(mixed.red(), 0.25 * 255 + 0.75 * bg.red(), 3);
    EXPECT_NEAR(mixed.green(), 0.75 * bg.green(), 3);
}

TEST_F(SceneRendererTest, ButtonsShowPressedAndNotInteractableStates)
{
    engine::Node* button = panel(canvas, "Botao", 200, 800, 680, 160, glm::vec4(0.88f, 0.48f, 0.25f, 1));
    auto& b = button->addComponent<engine::Button>();
    const QColor normal = at(shot(), 540, 880);

    // The first value of the render state is the pressed node. The button's own colour stays the
    // same, so the darker shade comes from that state alone.
    const QColor pressed = at(shot({button, 0}), 540, 880);
    EXPECT_LT(pressed.lightness(), normal.lightness());

    b.interactable = false;
    const QColor faded = at(shot(), 540, 880);
    EXPECT_GT(faded.lightness(), normal.lightness()); // half-transparent over the light background

    // Plain-colour buttons are rounded: the very corner shows the background.
    b.interactable = true;
    // (201, 801) falls on pixel (50, 200), the button's outermost corner pixel. Its smoothed edge
    // may carry a trace of the button's colour, hence the wider tolerance of 12. The button is
    // made interactable again first, so that fading cannot pass for a rounded corner.
    EXPECT_TRUE(near(at(shot(), 201, 801), platform::qt::theme::kBackground, 12));
}

TEST_F(SceneRendererTest, TextsDifferOnlyWhereTheirLabelsDiffer)
{
    engine::Node* title = label(canvas, "Titulo", 100, 300, 880, 200, "Novo jogo");
    const QImage pt = shot();
    title->component<engine::Text>()->text = "New game";
    const QImage en = shot();
    // The rectangle is the label's own box, so this also shows that no ink of either text leaves
    // it.
    const auto d = difference(pt, en, QRectF(100, 300, 880, 200));
    EXPECT_TRUE(d.inside);
    EXPECT_FALSE(d.outside);

    // A line break moves the second half below the first.
    title->component<engine::Text>()->text = "New<br>game";
    // The rectangle is now only the top 58 units of the label, room for one line of 48-unit text.
    // The second line falls below y = 358 and so counts as outside.
    const auto broken = difference(en, shot(), QRectF(100, 300, 880, 58));
    EXPECT_TRUE(broken.outside);
}

TEST_F(SceneRendererTest, PicturesAreDrawnTintedAndMissingOnesAreLoggedOnce)
{
    QImage white(8, 8, QImage::Format_RGBA8888);
    white.fill(Qt::white);
    writePicture("Images/knob_on", white);
    engine::Node* knob = box(canvas, "Knob", 0, 0, 400, 400);
    auto& image = knob->addComponent<engine::Image>();
    image.setPicture("Images/knob_on");
    // The tint multiplies the picture's colours, so a white picture comes out in the tint itself.
    image.color = {0, 1, 0, 1};
    EXPECT_TRUE(near(at(shot(), 200, 200), Qt::green));

    const QImage before = shot();
    image.setPicture("Images/nowhere");
    const QImage missing = shot();
    // Draws the missing picture a second time, so that a report on each draw would be counted
    // twice.
    shot();
    EXPECT_TRUE(near(at(missing, 200, 200), platform::qt::theme::kBackground));
    int reports = 0;
    for (const auto& line : log.lines)
        reports += line.text.find("Images/nowhere") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(SceneRendererTest, RoundedBackgroundsKeepTheirCornersWhenStretched)
{
    // The two files hold the same pixels and differ only in name, so any difference in how they
    // are stretched comes from the name.
    QImage pill(40, 20, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so the area around the pill has to be cleared first.
    pill.fill(Qt::transparent);
    {
        QPainter p(&pill);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, 40, 20), 10, 10);
    }
    writePicture("Images/test_rounded", pill);
    writePicture("Images/test_plain", pill);
    engine::Node* rounded = box(canvas, "Rounded", 0, 0, 800, 100);
    rounded->addComponent<engine::Image>().setPicture("Images/test_rounded");
    rounded->component<engine::Image>()->color = kBlue;
    engine::Node* plain = box(canvas, "Plain", 0, 400, 800, 100);
    plain->addComponent<engine::Image>().setPicture("Images/test_plain");
    plain->component<engine::Image>()->color = kBlue;
    // Both pictures are stretched 20 times across and 5 times down. In the plain one (30, 408)
    // comes from picture point (1.5, 1.6), about 12 from the corner circle's centre at (10, 10),
    // so outside its radius of 10. In the rounded one the same offset is already past the corner.
    const QImage image = shot();
    // Near the top-left corner: past the kept corner of the rounded one, but still inside the
    // twenty-fold stretched corner of the plain one.
    EXPECT_TRUE(near(at(image, 30, 8), Qt::blue, 40));
    EXPECT_TRUE(near(at(image, 30, 408), platform::qt::theme::kBackground, 40)) << at(image, 30, 408).name().toStdString();
    EXPECT_TRUE(near(at(image, 1, 1), platform::qt::theme::kBackground, 40));
}

TEST_F(SceneRendererTest, ScrollViewsClipTheirContentToTheViewport)
{
    engine::Node* view = box(canvas, "Lista", 0, 400, 1080, 400);
    // The content is placed from y 200 to 1400 on the canvas, past both ends of the viewport at
    // 400 to 800. Without clipping, the points at y 300 and 1000 would be red.
    engine::Node* content = panel(view, "Content", 0, -200, 1080, 1200, kRed);
    auto& scroll = view->addComponent<engine::ScrollRect>();
    scroll.content = content;
    const QImage image = shot();
    EXPECT_TRUE(near(at(image, 540, 600), Qt::red));
    EXPECT_TRUE(near(at(image, 540, 300), platform::qt::theme::kBackground)); // above the viewport
    EXPECT_TRUE(near(at(image, 540, 1000), platform::qt::theme::kBackground)); // below it
}

TEST_F(SceneRendererTest, ALongListDrawsOnlyTheRowsInView)
{
    engine::Node* view = box(canvas, "Lista", 0, 400, 1080, 400);
    // 100 rows of 200 units make a content 20,000 units high, of which the viewport shows 400. The
    // count of cached texts tells how many rows were really drawn.
    engine::Node* content = box(view, "Content", 0, 0, 1080, 100 * 200);
    auto& scroll = view->addComponent<engine::ScrollRect>();
    scroll.content = content;
    for (int i = 0; i < 100; ++i)
        label(content, "row" + std::to_string(i), 0, 200.0f * i, 1080, 200, "Jogo " + std::to_string(i));
    shot();
    EXPECT_EQ(renderer.texts().cachedCount(), 2u); // rows 0 and 1 fill the 400-unit viewport

    // Scrolled to the end, the last rows are drawn where the first were.
    scroll.setVerticalNormalizedPosition(0);
    // The content is now moved up by 20,000 - 400 = 19,600, so row 99 lies at 400 + 19,800 -
    // 19,600 = 600. Rows 98 and 99 join the two texts already cached, which makes four.
    const QImage image = shot();
    EXPECT_EQ(renderer.texts().cachedCount(), 4u);
    EXPECT_EQ(content->child("row99")->canvasRect().y, 600);
    bool inked = false;
    // Looks along one line through the label, 30 units below the row's top, and stops at the first
    // pixel that is clearly not background.
    for (float x = 0; x < 400 && !inked; x += 1)
        inked = !near(at(image, x, 630), platform::qt::theme::kBackground, 40);
    EXPECT_TRUE(inked) << "row 99's label is drawn";
}

TEST_F(SceneRendererTest, TogglesAndInputFieldsShowTheirState)
{
    // The node has no image of its own, so whatever changes inside its box is drawn for the
    // toggle.
    engine::Node* toggleNode = box(canvas, "Toggle", 100, 100, 400, 80);
    auto& toggle = toggleNode->addComponent<engine::Toggle>();
    const QImage off = shot();
    toggle.setIsOn(true);
    EXPECT_TRUE(difference(off, shot(), QRectF(100, 100, 400, 80)).inside);

    engine::Node* fieldNode = box(canvas, "Codigo", 100, 400, 880, 120);
    auto& field = fieldNode->addComponent<engine::InputField>();
    field.placeholder = "Código";
    const QImage placeholder = shot();
    field.setText("AB12");
    const QImage typed = shot();
    EXPECT_TRUE(difference(placeholder, typed, QRectF(100, 400, 880, 120)).inside);

    // The caret blinks while the field has the focus.
    field.focus();
    // The second value is the time that drives the blink. Half a second apart, one shot shows the
    // caret and the other does not.
    EXPECT_NE(shot({nullptr, 0.1}), shot({nullptr, 0.6}));
}

} // namespace
