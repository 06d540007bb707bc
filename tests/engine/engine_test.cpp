/*
 * Drives the engine frame by frame through a fixture and checks what happens in each frame and in
 * which order. Behaviours, hooks, tasks and tweens append words to one vector, which is then
 * compared with the expected sequence: frame start, input, start, update, tasks, tweens,
 * lateUpdate and, last, destruction. Other tests cover the clock, a behaviour that throws and
 * hooks that add hooks.
 */
#include "engine/behaviour.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The pointer must be set before the first frame, because the methods write through it without a
// check.
struct Phases : Behaviour {
    std::vector<std::string>* out = nullptr;
    void start() override { out->push_back("start"); }
    void update() override { out->push_back("update"); }
    void lateUpdate() override { out->push_back("lateUpdate"); }
    void onDestroy() override { out->push_back("destroy"); }
};

struct Throwing : Behaviour {
    void update() override { throw std::runtime_error("bad row"); }
};

} // namespace

TEST(EngineTest, ATickRunsItsPhasesInOrder)
{
    // Declared before the fixture and so destroyed after it, since the behaviour keeps a pointer
    // to it.
    std::vector<std::string> order;
    enginetest::EngineFixture f;
    Node* canvas = f.scene().createNode("Canvas");
    canvas->addComponent<Canvas>();
    Node* bt = canvas->createChild("bt");
    bt->rect().sizeDelta = {1080, 1920};
    bt->addComponent<Button>().onClick.add([&] { order.push_back("input"); });
    Node* page = f.scene().createNode("page");
    auto& phases = page->addComponent<Phases>();
    phases.out = &order;
    f.engine.onFrameStart([&] { order.push_back("frameStart"); });
    // The coroutine uses the captures held in this lambda object, so the lambda needs a name and
    // must outlive the task.
    auto task = [&]() -> Task {
        co_await nextFrame();
        order.push_back("task");
        // Destroying the page here takes effect at the end of the frame: its lateUpdate still
        // runs, and find returns null only afterwards.
        page->destroy();
    };
    f.engine.startTask(task());
    f.engine.tweens().moveX(*page, 1, 0, [&] { order.push_back("tween"); });
    f.engine.input().pointerDown(1, 10, 10);
    f.engine.input().pointerUp(1, 10, 10);

    f.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"frameStart", "input", "start", "update", "task", "tween",
                                               "lateUpdate", "destroy"}));
    EXPECT_EQ(f.scene().find("page"), nullptr);
}

TEST(EngineTest, TimeAndDeltaComeFromTheClock)
{
    enginetest::EngineFixture f;
    f.frame(0.5);
    EXPECT_DOUBLE_EQ(f.engine.deltaTime(), 0.0); // the first frame has no predecessor
    f.frame(0.25);
    // The clock starts at 100, and the two frames add 0.5 and 0.25.
    EXPECT_DOUBLE_EQ(f.engine.time(), 100.75);
    EXPECT_DOUBLE_EQ(f.engine.deltaTime(), 0.25);
    EXPECT_EQ(f.engine.frameCount(), 2u);
}

TEST(EngineTest, AThrowingBehaviourIsLoggedAndTheFrameGoesOn)
{
    std::vector<std::string> order;
    enginetest::EngineFixture f;
    // Created before the good node, so the exception comes while that one still waits for its
    // update.
    f.scene().createNode("bad")->addComponent<Throwing>();
    f.scene().createNode("good")->addComponent<Phases>().out = &order;
    f.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"start", "update", "lateUpdate"}));
    ASSERT_FALSE(f.log.lines.empty());
    EXPECT_NE(f.log.lines[0].text.find("bad row"), std::string::npos);
    EXPECT_NE(f.log.lines[0].text.find("bad"), std::string::npos);
}

TEST(EngineTest, AFrameStartHookMayAddHooksWhileItRuns)
{
    enginetest::EngineFixture f;
    int added = 0;
    int* counter = &added; // small captures: the hook lives inside the list it grows
    bool finished = false;
    bool* done = &finished;
    // Twenty additions can make the list of hooks move its storage while this hook runs. Writing
    // through done after the loop shows that the running hook and its captures were still there.
    f.engine.onFrameStart([&f, counter, done] {
        for (int i = 0; i < 20; ++i)
            f.engine.onFrameStart([counter] { ++*counter; });
        *done = true;
    });
    f.frame();
    EXPECT_TRUE(finished);
    EXPECT_EQ(added, 20); // hooks added during the phase still run in this frame
}
