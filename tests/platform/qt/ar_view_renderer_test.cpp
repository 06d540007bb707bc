#include "scene_fixture.h"

#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "platform/models.h"
#include "platform/qt/ar_view_renderer.h"
#include "platform/qt/frame_key.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

// A small view keeps the tests quick; the camera's screen has the same size, so its projection
// gives pixels directly.
const QSize kView{270, 480};

class ArViewRendererTest : public ::testing::Test, public qttest::SceneFixture {
protected:
    ArViewRendererTest()
    {
        engine::Node* eye = engine.scene().createNode("ARCamera");
        camera = &eye->addComponent<engine::Camera>();
        camera->isMain = true;
        camera->screenSize = {static_cast<float>(kView.width()), static_cast<float>(kView.height())};
    }

    engine::Node* cube(const std::string& name, glm::vec3 at, float size, glm::vec4 colour)
    {
        engine::Node* n = engine.scene().createNode(name);
        n->setLocalPosition(at);
        n->setLocalScale(glm::vec3(size));
        auto& r = n->addComponent<engine::MeshRenderer>();
        r.mesh = "Cube";
        r.material.color = colour;
        return n;
    }

    const QImage& draw()
    {
        engine.scene().applyLayout();
        return view.render(engine.scene(), kView, nullptr, {});
    }

    QPoint pixel(glm::vec3 world) const
    {
        const glm::vec3 s = camera->worldToScreenPoint(world);
        return {static_cast<int>(s.x), static_cast<int>(s.y)};
    }

    engine::Camera* camera = nullptr;
    platform::qt::ArViewRenderer view{renderer};
};

bool reddish(QColor c)
{
    return c.red() > 60 && c.green() < 10 && c.blue() < 10;
}
bool bluish(QColor c)
{
    return c.blue() > 60 && c.red() < 10 && c.green() < 10;
}
bool black(QColor c)
{
    return c.red() < 5 && c.green() < 5 && c.blue() < 5;
}

TEST_F(ArViewRendererTest, CubeLandsWhereTheProjectionSaysWithTheNearerInFront)
{
    // The nearer, blue cube comes first in the tree: only the depth test can put it in front.
    cube("Near", {0.3f, 0.3f, -2.0f}, 0.4f, {0, 0, 1, 1});
    cube("Far", {0.0f, 0.0f, -3.0f}, 1.0f, {1, 0, 0, 1});
    const QImage& image = draw();

    // The far cube's front face spans x and y from -0.5 to 0.5 at z = -2.5.
    const QPoint left = pixel({-0.5f, 0.0f, -2.5f}), right = pixel({0.5f, 0.0f, -2.5f});
    const QPoint top = pixel({0.0f, 0.5f, -2.5f}), bottom = pixel({0.0f, -0.5f, -2.5f});
    EXPECT_TRUE(reddish(image.pixelColor(left.x() + 2, left.y())));
    EXPECT_TRUE(black(image.pixelColor(left.x() - 2, left.y())));
    EXPECT_TRUE(reddish(image.pixelColor(right.x() - 2, right.y())));
    EXPECT_TRUE(black(image.pixelColor(right.x() + 2, right.y())));
    EXPECT_TRUE(reddish(image.pixelColor(bottom.x(), bottom.y() - 2)));
    EXPECT_TRUE(black(image.pixelColor(top.x(), top.y() - 2)));
    EXPECT_TRUE(black(image.pixelColor(bottom.x(), bottom.y() + 2)));

    // Where the two overlap the near one shows, and the depth there is its own.
    const QPoint nearCentre = pixel({0.3f, 0.3f, -1.8f});
    EXPECT_TRUE(bluish(image.pixelColor(nearCentre)));
    const QPoint farOnly = pixel({-0.3f, -0.3f, -2.5f});
    EXPECT_TRUE(reddish(image.pixelColor(farOnly)));
    EXPECT_LT(view.frame().depthAt(nearCentre.x(), nearCentre.y()), view.frame().depthAt(farOnly.x(), farOnly.y()));

    // A cube behind the camera draws nothing, and a turned one is still lit (no face drawn black).
    engine.scene().find("Near")->setLocalPosition({0, 0, 2});
    engine.scene().find("Far")->setLocalRotation(glm::angleAxis(glm::radians(40.0f), glm::normalize(glm::vec3(1, 1, 0))));
    const QImage& turned = draw();
    EXPECT_TRUE(reddish(turned.pixelColor(pixel({0, 0, -3}))));
    int blue = 0;
    for (int y = 0; y < turned.height(); ++y)
        for (int x = 0; x < turned.width(); ++x)
            blue += bluish(turned.pixelColor(x, y));
    EXPECT_EQ(blue, 0);
}

TEST_F(ArViewRendererTest, MeshDataFromAModelIsDrawnAtItsNodesWorldPlacement)
{
    // One triangle pointing up, under a parent that moves it: the child's world placement counts.
    static const platform::Mesh triangle{{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0.5f, 0}}, {}, {}, {0, 1, 2}, {}};
    engine::Node* parent = engine.scene().createNode("Target");
    parent->setLocalPosition({0.5f, 0, -2});
    engine::Node* part = parent->createChild("Mesh_0");
    auto& r = part->addComponent<engine::MeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->data = std::shared_ptr<const void>(&triangle, [](const void*) {});
    r.meshData = mesh;
    r.mesh = "model#0";
    r.material.color = {0, 0, 1, 1};
    const QImage& image = draw();
    EXPECT_TRUE(bluish(image.pixelColor(pixel({0.5f, -0.2f, -2}))));
    EXPECT_TRUE(black(image.pixelColor(pixel({0.0f, -0.2f, -2}))));
    EXPECT_TRUE(black(image.pixelColor(pixel({0.5f, 0.6f, -2}))));
}

TEST_F(ArViewRendererTest, WorldSpaceCanvasProjectsToItsCorners)
{
    // A 200 x 100 canvas at 2.5 mm a unit: half a metre wide. Its picture is a green panel.
    engine::Node* book = engine.scene().createNode("UI_Canvas");
    auto& c = book->addComponent<engine::Canvas>();
    c.renderMode = engine::RenderMode::WorldSpace;
    book->rect().sizeDelta = {200, 100};
    book->setLocalScale(glm::vec3(0.0025f));
    panel(book, "Page", 0, 0, 200, 100, {0, 1, 0, 1});

    static const struct {
        const char* pose;
        glm::vec3 position;
        glm::quat rotation;
    } cases[] = {
        {"facing the camera", {0, 0, -2}, glm::quat(1, 0, 0, 0)},
        {"tilted back like a page on a table", {0.1f, -0.2f, -1.5f}, glm::angleAxis(glm::radians(-55.0f), glm::vec3(1, 0, 0))},
        {"turned about its upright", {-0.2f, 0.3f, -2.5f}, glm::angleAxis(glm::radians(35.0f), glm::vec3(0, 1, 0))},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.pose);
        book->setLocalPosition(k.position);
        book->setLocalRotation(k.rotation);
        const QImage& image = draw();
        const glm::mat4 world = book->worldMatrix();
        // The canvas's corners in its own plane (x right, y up, the pivot in the middle).
        const glm::vec2 corners[4] = {{-100, 50}, {100, 50}, {100, -50}, {-100, -50}};
        for (const glm::vec2& corner : corners) {
            const glm::vec3 at = glm::vec3(world * glm::vec4(corner, 0, 1));
            const glm::vec3 inward = glm::vec3(world * glm::vec4(corner * 0.9f, 0, 1));
            const glm::vec3 outward = glm::vec3(world * glm::vec4(corner * 1.1f, 0, 1));
            const QPoint in = pixel(inward), out = pixel(outward), exact = pixel(at);
            EXPECT_GT(image.pixelColor(in).green(), 200) << "inside corner at " << exact.x() << "," << exact.y();
            EXPECT_TRUE(black(image.pixelColor(out))) << "outside corner at " << exact.x() << "," << exact.y();
        }
    }
}

TEST_F(ArViewRendererTest, AWorldCanvasInsideAnotherIsDrawnAtItsOwnPlacementOnly)
{
    // A 1 x 1 canvas at 2 m holding a red card 40 units wide at 5 mm a unit, lifted 0.3 m and
    // moved 0.25 m to the right: the card shows there, and nowhere in the outer canvas's picture.
    engine::Node* outer = engine.scene().createNode("UI_Canvas");
    outer->addComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
    outer->rect().sizeDelta = {1, 1};
    outer->setLocalPosition({0, 0, -2});
    engine::Node* card = outer->createChild("speech_square");
    card->addComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
    card->addComponent<engine::Image>().color = {1, 0, 0, 1};
    card->rect().sizeDelta = {40, 20};
    card->setLocalScale(glm::vec3(0.005f));
    card->setLocalPosition({0.25f, 0.3f, 0});
    const QImage& image = draw();
    EXPECT_TRUE(reddish(image.pixelColor(pixel({0.25f, 0.3f, -2}))));
    EXPECT_TRUE(black(image.pixelColor(pixel({0, 0, -2})))) << "the outer canvas's own picture is clear";
}

TEST_F(ArViewRendererTest, ModelInFrontOfABookHidesItAndOneBehindIsHidden)
{
    engine::Node* book = engine.scene().createNode("UI_Canvas");
    auto& c = book->addComponent<engine::Canvas>();
    c.renderMode = engine::RenderMode::WorldSpace;
    book->rect().sizeDelta = {200, 200};
    book->setLocalScale(glm::vec3(0.005f));
    book->setLocalPosition({0, 0, -2});
    panel(book, "Page", 0, 0, 200, 200, {0, 1, 0, 1});
    cube("Before", {-0.25f, 0, -1.7f}, 0.2f, {1, 0, 0, 1});
    cube("Behind", {0.25f, 0, -2.4f}, 0.2f, {0, 0, 1, 1});
    const QImage& image = draw();
    EXPECT_TRUE(reddish(image.pixelColor(pixel({-0.25f, 0, -1.6f}))));
    EXPECT_GT(image.pixelColor(pixel({0.25f, 0, -2.0f})).green(), 200);
}

TEST_F(ArViewRendererTest, FrameKeyFollowsPosesOnlyWhileTheViewIsOn)
{
    engine::Node* far = cube("Far", {0, 0, -3}, 1.0f, {1, 0, 0, 1});
    platform::qt::RenderState on;
    on.arView = true;
    const platform::qt::RenderState off;
    engine.scene().applyLayout();
    const std::uint64_t before = platform::qt::frameKey(engine.scene(), on);
    const std::uint64_t offBefore = platform::qt::frameKey(engine.scene(), off);
    far->setLocalPosition({0.01f, 0, -3});
    EXPECT_NE(platform::qt::frameKey(engine.scene(), on), before);
    EXPECT_EQ(platform::qt::frameKey(engine.scene(), off), offBefore);
    far->setLocalPosition({0, 0, -3});
    EXPECT_EQ(platform::qt::frameKey(engine.scene(), on), before);
    far->component<engine::MeshRenderer>()->setEnabled(false); // a lost target's renderers
    EXPECT_NE(platform::qt::frameKey(engine.scene(), on), before);
    platform::qt::RenderState nextPicture = on;
    nextPicture.arPicture = 2;
    far->component<engine::MeshRenderer>()->setEnabled(true);
    EXPECT_NE(platform::qt::frameKey(engine.scene(), nextPicture), before);
}

} // namespace

namespace {

TEST_F(ArViewRendererTest, ScreenPanelsDrawOverTheCameraPictureAndTheModels)
{
    // A red camera picture, a blue cube in the middle, and over them a clear panel with a header.
    auto rgb = std::make_shared<std::vector<std::uint8_t>>(64 * 48 * 3, 0);
    for (std::size_t i = 0; i < rgb->size(); i += 3)
        (*rgb)[i] = 255;
    const platform::qt::CameraPicture picture{64, 48, 7, rgb};
    cube("Model", {0, 0, -3}, 1.0f, {0, 0, 1, 1});
    engine::Node* clear = panel(canvas, "ar_cena_panel", 0, 0, 1080, 1920, {0, 0, 0, 0});
    panel(clear, "header", 0, 0, 1080, 200, {0, 1, 0, 1});
    engine.scene().applyLayout();

    platform::qt::RenderState state;
    state.arView = true;
    const QImage& backdrop = view.render(engine.scene(), kView, &picture, state);
    const QImage shot = renderer.renderImage(engine.scene(), kView, state, &backdrop);
    EXPECT_TRUE(qttest::at(shot, 540, 100).green() > 200 && qttest::at(shot, 540, 100).red() < 20); // the header
    EXPECT_TRUE(reddish(qttest::at(shot, 100, 1800)));                                               // the picture
    EXPECT_TRUE(bluish(qttest::at(shot, 540, 960)));                                                 // the model
}

} // namespace
