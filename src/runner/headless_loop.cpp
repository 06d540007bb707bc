/*
 * Runs frames one after another until the script, the app or the caller ends the run, and reports
 * which it was. The order within a frame matters: time moves first so the tick sees it, and the
 * script steps last so it sees what the tick did. An ended run with an unfinished script counts as
 * a failed script.
 */
#include "runner/headless_loop.h"

#include "runner/script_runner.h"
#include "runner/stepped_clock.h"

#include "engine/engine.h"
#include "platform/device.h"

namespace vilmora {

LoopEnd runHeadless(const HeadlessLoop& loop)
{
    while (true) {
        if (loop.shouldStop && loop.shouldStop()) {
            if (loop.script)
                loop.script->abort("the run was stopped before the script ended");
            return loop.script ? LoopEnd::ScriptFailed : LoopEnd::Stopped;
        }
        loop.clock.advance();
        loop.engine.tick();
        if (loop.script) {
            const ScriptState state = loop.script->step();
            // The script's verdict comes before the quit request, so a script whose last step
            // makes the app quit still passes.
            if (state == ScriptState::Passed)
                return LoopEnd::ScriptPassed;
            if (state == ScriptState::Failed)
                return LoopEnd::ScriptFailed;
        }
        if (loop.device.quitRequested()) {
            if (!loop.script)
                return LoopEnd::QuitRequested;
            loop.script->abort("the app quit before the script ended");
            return LoopEnd::ScriptFailed;
        }
        if (!loop.script && loop.pace)
            loop.pace();
    }
}

int exitStatus(LoopEnd end)
{
    return end == LoopEnd::ScriptFailed ? 1 : 0;
}

} // namespace vilmora
