#pragma once
// The main loop without a window: advance the stepped clock, tick the engine, step the script.
//
// With a script the frames run back to back (app time is simulated, so waits cost no real time) and
// the loop ends when the script passes, fails or quits. Without one it runs until the app asks to
// quit or `shouldStop` says so, handing each frame to `pace` (the program sleeps there so the app
// keeps to real time).

#include <functional>

namespace engine {
class Engine;
}

namespace platform {
class Device;
}

namespace vilmora {

class ScriptRunner;
class SteppedClock;

struct HeadlessLoop {
    engine::Engine& engine;
    SteppedClock& clock;
    const platform::Device& device;
    ScriptRunner* script = nullptr;
    std::function<bool()> shouldStop;
    std::function<void()> pace;
};

enum class LoopEnd { ScriptPassed, ScriptFailed, QuitRequested, Stopped };

LoopEnd runHeadless(const HeadlessLoop& loop);

// 0 when the run ended well, 1 when the script failed (or was cut short).
int exitStatus(LoopEnd end);

} // namespace vilmora
