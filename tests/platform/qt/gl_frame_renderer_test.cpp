// The window's OpenGL drawing, read back from a framebuffer: model textures and alpha modes, depth
// against books, canvases in perspective, the screen's panels over the view and their uploads.
// Needs an OpenGL context: under a virtual X server (Mesa's software OpenGL draws), skipped where
// there is no display at all.
#include "scene_fixture.h"

#include "engine/camera.h"
#include "engine/light.h"
#include "engine/mesh_renderer.h"
#include "platform/models.h"
#include "platform/qt/gl_frame_renderer.h"
#include "platform/qt/gl_offscreen.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QOpenGLFramebufferObject>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// The reference canvas at a quarter of its size: the AR view is then 270 x 480 pixels, and the
// camera's screen the same, so its projection gives pixels directly.
const QSize kView{270, 480};

std::vector<std::uint8_t> pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// A unit quad in the z = 0 plane facing +z, texture coordinates (0, 0) at its bottom-left.
platform::Mesh quadMesh()
{
    platform::Mesh m;
    m.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    m.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

bool near(QColor c, int r, int g, int b, int tolerance = 3)
{
    return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance && std::abs(c.blue() - b) <= tolerance;
}

std::string rgb(QColor c)
{
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
}

class GlFrameRendererTest : public ::testing::Test, public qttest::SceneFixture {
protected:
    void SetUp() override
    {
        if (!gl.ok()) {
            if (std::getenv("DISPLAY"))
                FAIL() << "a display but no OpenGL: " << gl.failure();
            GTEST_SKIP() << "no OpenGL without a display: " << gl.failure();
        }
        ASSERT_EQ(frames.initialise(), "");
        engine::Node* eye = engine.scene().createNode("ARCamera");
        camera = &eye->addComponent<engine::Camera>();
        camera->isMain = true;
        camera->screenSize = {static_cast<float>(kView.width()), static_cast<float>(kView.height())};
        // Straight into the view: with the ambient term a face towards the camera shows its own colour.
        engine::Node* sun = engine.scene().createNode("Directional Light");
        auto& light = sun->addComponent<engine::Light>();
        light.intensity = 0.65f;
    }

    // A one-colour camera picture.
    void cameraPicture(std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        auto bytes = std::make_shared<std::vector<std::uint8_t>>();
        for (int i = 0; i < 64 * 48; ++i)
            bytes->insert(bytes->end(), {r, g, b});
        picture = platform::qt::CameraPicture{64, 48, ++pictureNumber, bytes};
    }

    engine::Node* model(const std::string& name, const platform::Mesh& mesh, glm::vec3 at, float size)
    {
        engine::Node* n = engine.scene().createNode(name);
        n->setLocalPosition(at);
        n->setLocalScale(glm::vec3(size));
        auto& r = n->addComponent<engine::MeshRenderer>();
        auto data = std::make_shared<engine::Mesh>();
        data->data = std::make_shared<platform::Mesh>(mesh);
        r.meshData = data;
        r.mesh = name + "#0";
        const auto& c = mesh.material.colour;
        r.material.color = {c[0], c[1], c[2], c[3]};
        return n;
    }

    engine::Node* book(glm::vec3 at, float units, glm::vec4 colour)
    {
        engine::Node* n = engine.scene().createNode("UI_Canvas");
        n->addComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
        n->rect().sizeDelta = {units, units};
        n->setLocalScale(glm::vec3(1.0f / units));
        n->setLocalPosition(at);
        panel(n, "Page", 0, 0, units, units, colour);
        return n;
    }

    // The render state with the current camera picture, if any.
    platform::qt::RenderState renderState(bool arView = true) const
    {
        platform::qt::RenderState state;
        state.arView = arView;
        state.arPicture = picture ? picture->number : 0;
        return state;
    }

    // How a window of this size shows the canvas's reference size.
    static platform::qt::ViewTransform fitted(QSize window, platform::Orientation orientation = platform::Orientation::Portrait)
    {
        const QSizeF reference(engine::Canvas::kReferenceSize.x, engine::Canvas::kReferenceSize.y);
        return platform::qt::ViewTransform::fit(QSizeF(window), reference, orientation);
    }

    QImage draw(bool arView = true)
    {
        engine.scene().applyLayout();
        return frames.grab(engine.scene(), kView, renderState(arView), picture ? &*picture : nullptr);
    }

    QColor colourAt(const QImage& image, glm::vec3 world) const
    {
        const glm::vec3 s = camera->worldToScreenPoint(world);
        return image.pixelColor(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    platform::qt::GlOffscreen gl;
    platform::qt::GlFrameRenderer frames{renderer, log};
    engine::Camera* camera = nullptr;
    std::optional<platform::qt::CameraPicture> picture;
    std::uint64_t pictureNumber = 0;
};

TEST_F(GlFrameRendererTest, TexturedQuadShowsEachTexelWhereItsCoordinatesPutIt)
{
    // Four texels: in the picture's top row red and green, in its bottom row blue and white.
    QImage texels(2, 2, QImage::Format_RGB32);
    texels.setPixelColor(0, 0, QColor(255, 0, 0));
    texels.setPixelColor(1, 0, QColor(0, 255, 0));
    texels.setPixelColor(0, 1, QColor(0, 0, 255));
    texels.setPixelColor(1, 1, QColor(255, 255, 255));
    platform::Mesh quad = quadMesh();
    quad.material.textureBytes = pngBytes(texels);
    quad.material.colour = {1, 1, 1, 1};
    model("Azulejo", quad, {0, 0, -2}, 1.0f);
    const QImage image = draw();

    // v = 0 is the picture's bottom row; each quarter's middle samples one texel alone.
    const struct {
        glm::vec3 at;
        int r, g, b;
    } cases[] = {{{-0.25f, 0.25f, -2}, 255, 0, 0},
                 {{0.25f, 0.25f, -2}, 0, 255, 0},
                 {{-0.25f, -0.25f, -2}, 0, 0, 255},
                 {{0.25f, -0.25f, -2}, 255, 255, 255}};
    for (const auto& k : cases) {
        const QColor c = colourAt(image, k.at);
        EXPECT_TRUE(near(c, k.r, k.g, k.b)) << "at " << k.at.x << "," << k.at.y << ": " << rgb(c);
    }
    EXPECT_TRUE(near(colourAt(image, {0.6f, 0, -2}), 0, 0, 0)) << "beside the quad: the (black) view";
}

TEST_F(GlFrameRendererTest, AlphaModesOverTheCameraPicture)
{
    cameraPicture(0, 0, 255);
    const struct {
        const char* what;
        platform::AlphaMode mode;
        float alpha;
        int r, g, b;
    } cases[] = {
        {"opaque ignores the opacity", platform::AlphaMode::Opaque, 0.5f, 255, 0, 0},
        {"a mask above its cutoff shows whole", platform::AlphaMode::Mask, 0.7f, 255, 0, 0},
        {"a mask below its cutoff is cut out", platform::AlphaMode::Mask, 0.3f, 0, 0, 255},
        {"a blend of one half lets half through", platform::AlphaMode::Blend, 0.5f, 128, 0, 128},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        platform::Mesh quad = quadMesh();
        quad.material.colour = {1, 0, 0, k.alpha};
        quad.material.alphaMode = k.mode;
        engine::Node* n = model("Glass", quad, {0, 0, -2}, 1.0f);
        const QImage image = draw();
        const QColor c = colourAt(image, {0, 0, -2});
        EXPECT_TRUE(near(c, k.r, k.g, k.b)) << rgb(c);
        n->destroy();
        engine.scene().endOfFrame();
    }
}

TEST_F(GlFrameRendererTest, BlendedPartsGoFarthestFirstWhateverTheirOrderInTheTree)
{
    cameraPicture(0, 0, 255);
    platform::Mesh glass = quadMesh();
    glass.material.alphaMode = platform::AlphaMode::Blend;
    glass.material.colour = {0, 1, 0, 0.5f};
    model("Near", glass, {0, 0, -2}, 0.5f);
    glass.material.colour = {1, 0, 0, 0.5f};
    model("Far", glass, {0, 0, -3}, 2.0f);
    // Green over (red over blue).
    const QColor c = colourAt(draw(), {0, 0, -2});
    EXPECT_TRUE(near(c, 64, 128, 64)) << rgb(c);
}

TEST_F(GlFrameRendererTest, ModelInFrontOfABookHidesItAndOneBehindIsHidden)
{
    book({0, 0, -2}, 200, {0, 1, 0, 1});
    platform::Mesh quad = quadMesh();
    quad.material.colour = {1, 0, 0, 1};
    model("Before", quad, {-0.25f, 0, -1.7f}, 0.2f);
    quad.material.colour = {0, 0, 1, 1};
    model("Behind", quad, {0.25f, 0, -2.4f}, 0.2f);
    const QImage image = draw();
    EXPECT_TRUE(near(colourAt(image, {-0.25f, 0, -1.7f}), 255, 0, 0));
    EXPECT_TRUE(near(colourAt(image, {0.25f, 0, -2.0f}), 0, 255, 0));
}

TEST_F(GlFrameRendererTest, TheNearerHidesTheFartherWhateverTheirOrderAndAParentPlacesItsParts)
{
    // The nearer, blue quad comes first in the tree and hangs under a parent that moves it.
    platform::Mesh quad = quadMesh();
    quad.material.colour = {0, 0, 1, 1};
    engine::Node* parent = engine.scene().createNode("Target");
    parent->setLocalPosition({0.3f, 0.3f, -2});
    engine::Node* part = model("Near", quad, {0, 0, 0}, 0.4f);
    part->setParent(parent, engine::KeepWorld::No);
    quad.material.colour = {1, 0, 0, 1};
    model("Far", quad, {0, 0, -3}, 2.0f);
    const QImage image = draw();
    EXPECT_TRUE(near(colourAt(image, {0.3f, 0.3f, -2}), 0, 0, 255));
    EXPECT_TRUE(near(colourAt(image, {-0.3f, -0.3f, -3}), 255, 0, 0));
}

TEST_F(GlFrameRendererTest, AWorldCanvasInsideAnotherIsDrawnAtItsOwnPlacementOnly)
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
    const QImage image = draw();
    EXPECT_TRUE(near(colourAt(image, {0.25f, 0.3f, -2}), 255, 0, 0));
    EXPECT_TRUE(near(colourAt(image, {0, 0, -2}), 0, 0, 0)) << "the outer canvas's own picture is clear";
}

TEST_F(GlFrameRendererTest, WorldCanvasLandsOnItsCornersUprightInPerspective)
{
    // The page's top half red, its bottom half green: the picture is neither flipped nor mirrored.
    engine::Node* page = engine.scene().createNode("UI_Canvas");
    page->addComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
    page->rect().sizeDelta = {200, 100};
    page->setLocalScale(glm::vec3(0.0025f));
    panel(page, "Top", 0, 0, 200, 50, {1, 0, 0, 1});
    panel(page, "Bottom", 0, 50, 200, 50, {0, 1, 0, 1});
    const struct {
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
        page->setLocalPosition(k.position);
        page->setLocalRotation(k.rotation);
        const QImage image = draw();
        const glm::mat4 world = page->worldMatrix();
        // The canvas's corners in its own plane (x right, y up, the pivot in the middle).
        const glm::vec2 corners[4] = {{-100, 50}, {100, 50}, {100, -50}, {-100, -50}};
        for (const glm::vec2& corner : corners) {
            const QColor in = colourAt(image, glm::vec3(world * glm::vec4(corner * 0.9f, 0, 1)));
            const QColor out = colourAt(image, glm::vec3(world * glm::vec4(corner * 1.1f, 0, 1)));
            EXPECT_TRUE(corner.y > 0 ? near(in, 255, 0, 0, 40) : near(in, 0, 255, 0, 40)) << rgb(in);
            EXPECT_TRUE(near(out, 0, 0, 0)) << rgb(out);
        }
    }
}

TEST_F(GlFrameRendererTest, ScreenPanelsOverTheViewUploadOnlyWhenTheyChange)
{
    cameraPicture(255, 0, 0);
    platform::Mesh quad = quadMesh();
    quad.material.colour = {0, 0, 1, 1};
    model("Model", quad, {0, 0, -3}, 1.0f);
    engine::Node* clear = panel(canvas, "ar_cena_panel", 0, 0, 1080, 1920, {0, 0, 0, 0});
    engine::Node* header = panel(clear, "header", 0, 0, 1080, 200, {0, 1, 0, 1});

    platform::qt::ScreenLayer screen;
    const auto view = fitted(kView);
    platform::qt::RenderState state = renderState();
    const auto frame = [&] {
        engine.scene().applyLayout();
        frames.render(engine.scene(), view, kView, 1.0, state, &*picture, screen);
    };
    frame();
    EXPECT_EQ(screen.uploads(), 1);
    engine.scene().find("Model")->setLocalPosition({0.1f, 0, -3});
    ++state.arPicture;
    frame();
    EXPECT_EQ(screen.uploads(), 1) << "the view moved, the panels did not";
    // The camera picture (scaled once), the model and the panels: one draw each.
    EXPECT_EQ(frames.drawCalls(), 3);
    header->component<engine::Image>()->color = {1, 1, 0, 1};
    frame();
    EXPECT_EQ(screen.uploads(), 2);

    const QImage image = draw();
    EXPECT_TRUE(near(qttest::at(image, 540, 100), 255, 255, 0)) << "the header";
    EXPECT_TRUE(near(qttest::at(image, 100, 1800), 255, 0, 0)) << "the camera picture";
    EXPECT_TRUE(near(qttest::at(image, 540, 960), 0, 0, 255)) << "the model";
}

TEST_F(GlFrameRendererTest, AFartherModelShowsWhereANearerOneWasTheFrameBefore)
{
    // Frames drawn into the same framebuffer, as the window's are: the depth left by the last
    // frame's near quad must not hide this frame's far one, drawn elsewhere and then there.
    cameraPicture(0, 0, 0);
    platform::Mesh quad = quadMesh();
    quad.material.colour = {0, 0, 1, 1};
    engine::Node* nearQuad = model("Near", quad, {0, 0, -1.5f}, 0.6f);
    quad.material.colour = {1, 0, 0, 1};
    engine::Node* farQuad = model("Far", quad, {0.5f, 0.5f, -3}, 0.4f);
    platform::qt::ScreenLayer screen;
    const auto view = fitted(kView);
    const platform::qt::RenderState state = renderState();
    QOpenGLFramebufferObject frame(kView, QOpenGLFramebufferObject::Depth);
    ASSERT_TRUE(frame.bind());
    const auto draw = [&] {
        engine.scene().applyLayout();
        frames.render(engine.scene(), view, kView, 1.0, state, &*picture, screen);
        return frame.toImage();
    };
    EXPECT_TRUE(near(colourAt(draw(), {0, 0, -1.5f}), 0, 0, 255));
    nearQuad->setActive(false);
    farQuad->setLocalPosition({0, 0, -3});
    EXPECT_TRUE(near(colourAt(draw(), {0, 0, -3}), 255, 0, 0));
    frame.release();
}

TEST_F(GlFrameRendererTest, TheViewTurnsWithTheCanvasOnAWindowHeldSideways)
{
    // A red quad high in the view: with the canvas turned a quarter clockwise, its top is the
    // window's right.
    platform::Mesh quad = quadMesh();
    quad.material.colour = {1, 0, 0, 1};
    model("High", quad, {0, 0.7f, -2}, 0.3f);
    engine.scene().applyLayout();
    const QSize window(480, 270);
    const auto view = fitted(window, platform::Orientation::LandscapeRight);
    QOpenGLFramebufferObject frame(window, QOpenGLFramebufferObject::Depth);
    ASSERT_TRUE(frame.bind());
    platform::qt::ScreenLayer screen;
    frames.render(engine.scene(), view, window, 1.0, renderState(), nullptr, screen);
    const QImage image = frame.toImage();
    const QPointF high = view.toWindowPoint({540, 960 - 0.7f / (2 * std::tan(glm::radians(30.0f))) * 1920 / 2});
    EXPECT_TRUE(near(image.pixelColor(high.toPoint()), 255, 0, 0)) << rgb(image.pixelColor(high.toPoint()));
    EXPECT_TRUE(near(image.pixelColor(480 - static_cast<int>(high.x()), static_cast<int>(high.y())), 0, 0, 0));
}

TEST_F(GlFrameRendererTest, WithoutTheViewTheScreenLooksAsItsPainting)
{
    panel(canvas, "header", 0, 0, 1080, 200, {0, 0.5f, 0, 1});
    label(canvas, "title", 40, 400, 1000, 100, "Vilmora");
    const QImage painted = shot().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = draw(false).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), painted.size());
    EXPECT_EQ(drawn, painted);
}

} // namespace

namespace {

// One QGuiApplication for the program: on the display when there is one (its OpenGL), else on the
// offscreen platform, where the tests skip.
class GlEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "qt_gl_test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new GlEnvironment);

} // namespace
