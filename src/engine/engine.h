#pragma once
// Engine: the frame loop on one thread. Each tick reads the clock and runs, in order: frame-start
// hooks, input dispatch, start of new behaviours, update, resumption of waiting tasks, tweens, late
// update, end-of-frame clean-up (deferred re-parenting and destroys) and layout.

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/task.h"
#include "engine/task_runner.h"
#include "engine/tween.h"
#include "engine/ui_raycast.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {
class Clock;
class FontMetrics;
class Log;
} // namespace platform

namespace engine {

class Engine {
public:
    Engine(const platform::Clock& clock, platform::Log& log);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void tick();

    // Time of the current frame in seconds (clock reading at its start) and since the previous one.
    double time() const { return m_time; }
    double deltaTime() const { return m_deltaTime; }
    std::uint64_t frameCount() const { return m_frame; }

    // Runs at the start of every frame, in the order added (the HTTP client's pump, for example).
    void onFrameStart(std::function<void()> hook);
    // A task with no owner: it runs until it ends.
    TaskId startTask(Task task);

    // The app went to the background (false) or came back to the foreground (true): every node gets
    // the message "OnApplicationFocus" with "true" or "false".
    void setApplicationFocus(bool focused);

    // Applies layout, then tests the point against the UI.
    HitResult hitTest(float x, float y);

    // The typeface measures texts are laid out with (the window's font); fixed-width ones until set.
    // The metrics outlive the engine.
    void setFontMetrics(const platform::FontMetrics* metrics);
    const platform::FontMetrics& fontMetrics() const { return *m_fontMetrics; }

    Scene& scene() { return m_scene; }
    Input& input() { return m_input; }
    Tweens& tweens() { return m_tweens; }
    TaskRunner& tasks() { return m_tasks; }
    platform::Log& log() { return m_log; }

private:
    const platform::Clock& m_clock;
    platform::Log& m_log;
    TaskRunner m_tasks;
    Tweens m_tweens;
    Input m_input;
    std::vector<std::function<void()>> m_frameStart;
    double m_time = 0;
    double m_deltaTime = 0;
    bool m_firstTick = true;
    std::uint64_t m_frame = 0;
    const platform::FontMetrics* m_fontMetrics;
    Scene m_scene; // last: destroyed first, while the runners above still exist
};

} // namespace engine
