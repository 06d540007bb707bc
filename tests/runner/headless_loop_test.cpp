/*
 * Drives the headless loop with a clock stepped by hand and a fake device, and checks which end it
 * reports for a script, for a quit and for a stop from outside. The loop tests go through the
 * fixture's run(), which hands over the engine, clock, device, script and a stop predicate.
 * Engine, clock and counters live on between runs of one test, so a second run resets the counter
 * or measures frames from a starting value.
 */
#include "runner/headless_loop.h"

#include "runner/script_runner.h"
#include "runner/stepped_clock.h"

#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_device.h"
#include "fakes/temp_folder.h"
#include "platform/stdlib/file_storage.h"

#include "engine/engine.h"

#include <gtest/gtest.h>

namespace vilmora {
namespace {

TEST(SteppedClock, MovesOneStepPerFrameAndTheWallClockFollows)
{
    // A fixed start, fifty years of 365 days after the epoch, keeps the result independent of the
    // machine's clock.
    const auto start = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50);
    SteppedClock clock(0.25, start);
    EXPECT_EQ(clock.seconds(), 0.0);
    for (int i = 0; i < 6; ++i)
        clock.advance();
    EXPECT_DOUBLE_EQ(clock.seconds(), 1.5);
    EXPECT_EQ(clock.utcNow() - start, std::chrono::milliseconds(1500));
}

class HeadlessLoopTest : public ::testing::Test {
protected:
    LoopEnd run(ScriptRunner* script)
    {
        // The count rises before the comparison: with stopAfter at 5, calls one to five answer
        // false and the sixth ends the run, after five frames.
        return runHeadless({engine, clock, device, script, [this] { return ++checks > stopAfter; }, {}});
    }

    SteppedClock clock;
    fakes::CapturingLog log;
    fakes::FakeDevice device;
    // Declared after clock and log because its constructor takes both.
    engine::Engine engine{clock, log};
    fakes::TempFolder folder;
    platform::stdlib::FileStorage storage{folder / "d", folder / "c", folder / "a"};
    fakes::FakeClock realClock;
    int checks = 0;
    int stopAfter = 1000000;
};

TEST_F(HeadlessLoopTest, AScriptDecidesTheEndAndTheExitStatus)
{
    static const struct {
        const char* script;
        LoopEnd end;
        int status;
    } cases[] = {
        {"frames 3", LoopEnd::ScriptPassed, 0},
        {"frames 3\nquit\nexpect nada shown", LoopEnd::ScriptPassed, 0},
        {"frames 3\nexpect nada shown", LoopEnd::ScriptFailed, 1},
    };
    for (const auto& c : cases) {
        ScriptRunner script(engine, storage, realClock);
        ASSERT_TRUE(script.load(c.script));
        // The cases share one engine, so its frame count carries over from the previous case.
        const auto before = engine.frameCount();
        const LoopEnd end = run(&script);
        EXPECT_EQ(end, c.end) << c.script;
        EXPECT_EQ(exitStatus(end), c.status) << c.script;
        EXPECT_EQ(engine.frameCount() - before, 4u) << "one frame before the script starts, then three";
    }
    EXPECT_EQ(clock.steps(), engine.frameCount()) << "the clock moves once per frame";
}

TEST_F(HeadlessLoopTest, WithoutAScriptItRunsUntilTheAppQuitsOrIsStopped)
{
    stopAfter = 5;
    EXPECT_EQ(run(nullptr), LoopEnd::Stopped);
    EXPECT_EQ(exitStatus(LoopEnd::Stopped), 0);
    EXPECT_EQ(engine.frameCount(), 5u);

    device.quit();
    // Left as it was, the counter would already be past stopAfter and the predicate would answer
    // true at once, competing with the quit.
    checks = 0;
    EXPECT_EQ(run(nullptr), LoopEnd::QuitRequested);
    EXPECT_EQ(exitStatus(LoopEnd::QuitRequested), 0);
}

TEST_F(HeadlessLoopTest, AScriptCutShortFails)
{
    ScriptRunner stopped(engine, storage, realClock);
    ASSERT_TRUE(stopped.load("frames 100\nframes 1"));
    stopAfter = 3;
    EXPECT_EQ(run(&stopped), LoopEnd::ScriptFailed);
    EXPECT_EQ(stopped.report(), "line 1: frames 100\n  the run was stopped before the script ended");

    ScriptRunner quitting(engine, storage, realClock);
    ASSERT_TRUE(quitting.load("frames 100"));
    device.quit();
    checks = 0;
    stopAfter = 1000000;
    EXPECT_EQ(run(&quitting), LoopEnd::ScriptFailed);
    EXPECT_EQ(quitting.report(), "line 1: frames 100\n  the app quit before the script ended");
}

} // namespace
} // namespace vilmora
