/*
 * Moves nodes with the engine's tweens on a hand-moved clock and checks where they end and how
 * often their completion runs. A move advances once a tick, and its callback runs when the target
 * is reached. A move ends without that call if another replaces it or its node is destroyed.
 */
#include "engine/tween.h"
#include "engine/node.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TweenTest, AMoveEndsExactlyOnTargetAndCompletesOnce)
{
    static const struct {
        double duration;
        // In the first three cases no frame falls on the end: with 0.25 and 0.1 the frames come at
        // 0.2 and 0.3, so the last step must stop at the target. The last case has no duration at
        // all.
        double step;
    } cases[] = {{0.25, 0.1}, {0.25, 0.07}, {1.0, 0.3}, {0.0, 0.1}};
    for (const auto& c : cases) {
        enginetest::EngineFixture f;
        Node* panel = f.scene().createNode("panel");
        panel->rect().anchoredPosition = {1080, 40};
        int completed = 0;
        f.engine.tweens().moveX(*panel, 0.0f, c.duration, [&] { ++completed; });
        float previous = 1080;
        // Runs well past the end, as the longest case needs four frames, so a second completion
        // would be counted.
        for (int i = 0; i < 20; ++i) {
            f.frame(c.step);
            const float x = panel->rect().anchoredPosition.x;
            EXPECT_LE(x, previous) << "moves one way only";
            previous = x;
        }
        // Compared exactly on purpose: the move has to set the target itself, not a value computed
        // close to it.
        EXPECT_EQ(panel->rect().anchoredPosition.x, 0.0f) << c.duration;
        EXPECT_EQ(panel->rect().anchoredPosition.y, 40.0f);
        EXPECT_EQ(completed, 1) << c.duration;
    }
}

TEST(TweenTest, ANewMoveOfTheSameNodeReplacesTheOldOne)
{
    enginetest::EngineFixture f;
    Node* node = f.scene().createNode("n"); // no rect: moves the local position
    int first = 0, second = 0;
    f.engine.tweens().move(*node, {10, 0, 0}, 1.0, [&] { ++first; });
    f.frame(0.5);
    // Starts halfway through the first move, when x is already on its way to 10. The new move must
    // bring x back to 0 as well as y to 10, and the first callback must never run.
    f.engine.tweens().move(*node, {0, 10, 0}, 0.5, [&] { ++second; });
    for (int i = 0; i < 10; ++i)
        f.frame(0.1);
    EXPECT_EQ(node->localPosition(), glm::vec3(0, 10, 0));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(TweenTest, ACompletionMayStartTheNextMoveAndADestroyedNodeDropsItsMove)
{
    enginetest::EngineFixture f;
    Node* node = f.scene().createNode("n");
    node->rect().anchoredPosition = {0, 0};
    int done = 0;
    f.engine.tweens().moveX(*node, 100, 0.2, [&] {
        ++done;
        // Starts a move of the same node from inside the completion of its last one, while the
        // tweens are being advanced. The two take 0.4 s together, and the loop runs for 0.6 s.
        f.engine.tweens().moveX(*node, 0, 0.2, [&] { ++done; });
    });
    for (int i = 0; i < 6; ++i)
        f.frame(0.1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(node->rect().anchoredPosition.x, 0.0f);

    Node* gone = f.scene().createNode("gone");
    bool completed = false;
    f.engine.tweens().moveX(*gone, 5, 0.2, [&] { completed = true; });
    gone->destroy();
    for (int i = 0; i < 4; ++i)
        f.frame(0.1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(f.engine.tweens().count(), 0u);
}
