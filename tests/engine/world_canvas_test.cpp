#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/ui_raycast.h"
#include "engine/world_canvas.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A book page in the world, 200 x 100 canvas units at 2.5 mm a unit, seen by a camera at the origin,
// with a button on its left half and the screen's own canvas (empty but for a header) above it.
struct WorldCanvasFixture : ::testing::Test {
    enginetest::EngineFixture f;
    Camera* camera = nullptr;
    Node* page = nullptr;
    std::vector<std::string> clicks;

    void SetUp() override
    {
        camera = &f.scene().createNode("ARCamera")->addComponent<Camera>();
        camera->isMain = true;
        page = f.scene().createNode("UI_Canvas");
        page->addComponent<Canvas>().renderMode = RenderMode::WorldSpace;
        page->rect().sizeDelta = {200, 100};
        page->setLocalScale(glm::vec3(0.0025f));
        page->setLocalPosition({0, 0, -1});
        Node* button = page->createChild("Button_Planta");
        button->rect() = {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0}};
        button->addComponent<Image>();
        button->addComponent<Button>().onClick.add([this] { clicks.push_back("Button_Planta"); });

        Node* screen = f.scene().createNode("Canvas");
        screen->addComponent<Canvas>();
        Node* header = screen->createChild("header");
        header->rect() = {{0, 0}, {0, 0}, {0, 0}, {1080, 200}, {0, 0}};
        header->addComponent<Image>();
        f.scene().applyLayout();
    }

    Canvas* canvas() const { return page->component<Canvas>(); }

    void tap(glm::vec2 at)
    {
        f.engine.input().pointerDown(0, at.x, at.y);
        f.frame();
        f.engine.input().pointerUp(0, at.x, at.y);
        f.frame();
    }
};

TEST_F(WorldCanvasFixture, WhereItIsDrawnIsWhereTheFingerReachesIt)
{
    static const struct {
        const char* pose;
        glm::vec3 position;
        glm::quat rotation;
    } cases[] = {
        {"facing", {0, 0, -1}, glm::quat(1, 0, 0, 0)},
        {"tilted and off to the side", {0.2f, -0.1f, -1.2f}, glm::angleAxis(glm::radians(-50.0f), glm::vec3(1, 0, 0))},
        {"turned", {-0.1f, 0.2f, -0.8f}, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0))},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.pose);
        page->setLocalPosition(k.position);
        page->setLocalRotation(k.rotation);
        const Rect rect = page->canvasRect();
        for (const glm::vec2 p : {glm::vec2(rect.x, rect.y), glm::vec2(rect.x + 150, rect.y + 70), rect.centre()}) {
            // Drawn at the matrix's world point, seen there, and touched back at the same canvas point.
            const glm::vec3 world(worldCanvasMatrix(*page) * glm::vec4(p, 0, 1));
            const glm::vec3 seen = camera->worldToScreenPoint(world);
            const auto screen = worldCanvasToScreen(f.scene(), *canvas(), p);
            ASSERT_TRUE(screen);
            EXPECT_NEAR(screen->x, seen.x, 0.01f);
            EXPECT_NEAR(screen->y, seen.y, 0.01f);
            const auto back = screenToWorldCanvas(f.scene(), *canvas(), *screen);
            ASSERT_TRUE(back);
            EXPECT_NEAR(back->x, p.x, 0.01f);
            EXPECT_NEAR(back->y, p.y, 0.01f);
        }
        // The rect's pivot (its centre) sits at the node's own position.
        const glm::vec3 centre(worldCanvasMatrix(*page) * glm::vec4(rect.centre(), 0, 1));
        EXPECT_NEAR(glm::distance(centre, k.position), 0.0f, 1e-5f);
    }
    // Behind the camera nothing is seen and nothing is reached.
    page->setLocalPosition({0, 0, 1});
    page->setLocalRotation(glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(worldCanvasToScreen(f.scene(), *canvas(), page->canvasRect().centre()));
    EXPECT_FALSE(screenToWorldCanvas(f.scene(), *canvas(), {540, 960}));
}

TEST_F(WorldCanvasFixture, AFingerReachesAButtonOnTheCanvasEvenBeyondItsRectUnlessTheScreenCoversIt)
{
    const Rect rect = page->canvasRect();
    const glm::vec2 onButton = *worldCanvasToScreen(f.scene(), *canvas(), {rect.x + 50, rect.y + 50});
    const glm::vec2 besideIt = *worldCanvasToScreen(f.scene(), *canvas(), {rect.x + 150, rect.y + 50});
    tap(onButton);
    tap(besideIt);
    EXPECT_EQ(clicks, std::vector<std::string>{"Button_Planta"});

    // A button placed beyond the canvas's rect (as an augmented marker's are) is reached too.
    Node* outside = page->createChild("ButtonMask_0");
    outside->rect() = {{0, 0}, {0, 0}, {0, 0}, {20, 20}, {-30, 40}};
    outside->addComponent<Image>();
    outside->addComponent<Button>().onClick.add([this] { clicks.push_back("ButtonMask_0"); });
    f.scene().applyLayout();
    tap(*worldCanvasToScreen(f.scene(), *canvas(), {rect.x - 20, rect.y + 50}));
    EXPECT_EQ(clicks.back(), "ButtonMask_0");
    clicks = {"Button_Planta"};

    // Moved up under the screen's header, the button is covered by it.
    page->setLocalPosition({0, 0.55f, -1});
    f.scene().applyLayout();
    const glm::vec2 under = *worldCanvasToScreen(f.scene(), *canvas(), {rect.x + 50, rect.y + 50});
    ASSERT_LT(under.y, 200.0f);
    tap(under);
    EXPECT_EQ(clicks.size(), 1u);
}

} // namespace
