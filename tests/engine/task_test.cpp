/*
 * Runs coroutine tasks frame by frame on a hand-moved clock and checks when they resume and what
 * ends them. A started task runs at once up to its first wait, and later ticks resume it when that
 * wait is over. Tasks started on the engine have no owning behaviour, while those started through
 * a behaviour end when its node is destroyed or its tasks are stopped. The coroutines write to
 * locals of the test by reference, so those must live as long as the task can resume.
 */
#include "engine/behaviour.h"
#include "engine/task.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

// The task polls done() from frame to frame, and a test completes the request by setting the flag
// between two frames.
struct FakeRequest {
    bool finished = false;
    bool done() const { return finished; }
};

// Counts how often it was destroyed, to see that a dropped coroutine frame is freed.
struct FrameWitness {
    // Points to a counter outside the coroutine, as the witness itself goes away with the frame it
    // watches.
    int* destroyed;
    ~FrameWitness() { ++*destroyed; }
};

// Notes the engine's time at the moment of resuming. The vector and engine are held by reference
// across the wait, so the caller must keep both alive.
Task waitThenMark(double secs, std::vector<double>& resumedAt, Engine& e)
{
    co_await seconds(secs);
    resumedAt.push_back(e.time());
}

// Adds nothing of its own; it is there because startTask and stopAllTasks belong to a behaviour.
struct Owner : Behaviour {};

} // namespace

TEST(TaskTest, WaitingAQuarterSecondResumesOnTheFirstFrameAtOrAfterIt)
{
    static const struct {
        double step;
        double expectedDelay; // after the start, as seen by the resumed task
    } cases[] = {
        {0.05, 0.25}, // lands exactly
        {0.1, 0.3},   // 0.2 is too early, 0.3 is the first frame after
        {0.25, 0.25},
        {1.0, 1.0},
    };
    for (const auto& c : cases) {
        enginetest::EngineFixture f;
        std::vector<double> resumedAt;
        f.frame(0);
        const double start = f.engine.time();
        f.engine.startTask(waitThenMark(0.25, resumedAt, f.engine));
        // The smallest step, 0.05, needs five frames, so 30 is ample, and a task that never
        // resumes fails the check below instead of looping for ever.
        for (int i = 0; i < 30 && resumedAt.empty(); ++i)
            f.frame(c.step);
        ASSERT_EQ(resumedAt.size(), 1u) << c.step;
        // Steps such as 0.1 have no exact binary form and their sum is slightly off, hence the
        // tolerance.
        EXPECT_NEAR(resumedAt[0] - start, c.expectedDelay, 1e-9) << c.step;
    }
}

TEST(TaskTest, EvenAZeroWaitResumesOnTheNextFrame)
{
    enginetest::EngineFixture f;
    int steps = 0;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // variable that outlives the last frame. Calling a temporary lambda would leave them dangling
    // after the first wait.
    auto task = [&]() -> Task {
        ++steps;
        co_await seconds(0);
        ++steps;
        co_await nextFrame();
        ++steps;
    };
    f.engine.startTask(task());
    EXPECT_EQ(steps, 1); // ran up to its first wait at once
    f.frame();
    EXPECT_EQ(steps, 2);
    f.frame();
    EXPECT_EQ(steps, 3);
}

TEST(TaskTest, AwaitingAnOperationResumesOnTheFrameAfterItCompletes)
{
    enginetest::EngineFixture f;
    // One operation is held by shared pointer and the other is a plain local, to cover both forms
    // of operation(). The local is watched in place, so it must outlive the wait.
    auto op = std::make_shared<FakeRequest>();
    FakeRequest local;
    std::vector<std::uint64_t> resumed;
    auto task = [&]() -> Task {
        co_await operation(op);
        resumed.push_back(f.engine.frameCount());
        co_await operation(local);
        resumed.push_back(f.engine.frameCount());
    };
    f.engine.startTask(task());
    f.frame();
    f.frame();
    EXPECT_TRUE(resumed.empty());
    op->finished = true;
    f.frame();
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0], f.engine.frameCount());
    local.finished = true;
    f.frame();
    EXPECT_EQ(resumed.size(), 2u);
    EXPECT_EQ(f.engine.tasks().count(), 0u);
}

TEST(TaskTest, ATaskEndsWithoutResumingWhenItsNodeIsDestroyed)
{
    enginetest::EngineFixture f;
    Node* page = f.scene().createNode("page");
    auto& owner = page->addComponent<Owner>();
    int destroyed = 0;
    bool resumed = false;
    auto task = [&]() -> Task {
        FrameWitness witness{&destroyed};
        co_await seconds(1);
        resumed = true;
    };
    owner.startTask(task());
    f.frame(0.5);
    // The task is dropped on the tick after the node has gone, so the count is still 0 after this
    // frame. By the last frame 1.6 s have passed, more than the 1 s wait, so only the missing
    // owner keeps the task from resuming.
    page->destroy();
    f.frame(0.1); // end of this frame destroys the node
    EXPECT_EQ(destroyed, 0);
    f.frame(1.0);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(destroyed, 1); // the coroutine frame was freed
    EXPECT_EQ(f.engine.tasks().count(), 0u);
}

TEST(TaskTest, ATaskRunsOnWhileItsNodeIsHidden)
{
    enginetest::EngineFixture f;
    Node* page = f.scene().createNode("page");
    auto& owner = page->addComponent<Owner>();
    int ticks = 0;
    auto task = [&]() -> Task {
        for (int i = 0; i < 3; ++i) {
            co_await nextFrame();
            ++ticks;
        }
    };
    owner.startTask(task());
    page->setActive(false);
    for (int i = 0; i < 3; ++i)
        f.frame();
    EXPECT_EQ(ticks, 3);
}

TEST(TaskTest, StopAllTasksEndsOnlyThatBehavioursTasks)
{
    enginetest::EngineFixture f;
    Node* page = f.scene().createNode("page");
    auto& a = page->addComponent<Owner>();
    auto& b = page->addComponent<Owner>();
    int aRuns = 0, bRuns = 0;
    // Takes its counter as a parameter instead of a capture, so one lambda can serve both
    // behaviours. The loop never ends by itself.
    auto loop = [](int& runs) -> Task {
        for (;;) {
            co_await nextFrame();
            ++runs;
        }
    };
    // Both behaviours sit on the same node, so stopping one shows that tasks belong to the
    // behaviour and not to the node.
    a.startTask(loop(aRuns));
    b.startTask(loop(bRuns));
    f.frame();
    a.stopAllTasks();
    f.frame();
    EXPECT_EQ(aRuns, 1);
    EXPECT_EQ(bRuns, 2);
}

TEST(TaskTest, AnExceptionInATaskIsLoggedAndEndsOnlyThatTask)
{
    enginetest::EngineFixture f;
    bool otherRan = false;
    auto failing = []() -> Task {
        co_await nextFrame();
        throw std::runtime_error("network gone");
    };
    auto other = [&]() -> Task {
        co_await nextFrame();
        otherRan = true;
    };
    // Both tasks wait for the same frame, so the tick in which one throws must still resume the
    // other.
    f.engine.startTask(failing());
    f.engine.startTask(other());
    EXPECT_NO_THROW(f.frame());
    EXPECT_TRUE(otherRan);
    ASSERT_EQ(f.log.lines.size(), 1u);
    EXPECT_NE(f.log.lines[0].text.find("network gone"), std::string::npos);
}

TEST(TaskTest, AwaitingAChildTaskWaitsForItsEnd)
{
    enginetest::EngineFixture f;
    std::vector<std::string> order;
    auto child = [&]() -> Task {
        order.push_back("child begins");
        co_await seconds(0.5);
        order.push_back("child ends");
    };
    auto parent = [&]() -> Task {
        co_await child();
        order.push_back("parent goes on");
    };
    f.engine.startTask(parent());
    f.frame(0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"child begins"}));
    f.frame(0.25);
    // The child's wait is over at 0.5 s. One more frame leaves room for the parent to resume a
    // frame later, without demanding that it does.
    f.frame(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"child begins", "child ends", "parent goes on"}));
}
