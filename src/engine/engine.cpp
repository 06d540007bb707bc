/*
 * Runs one frame per tick call on a single clock reading, which the task runner, the tweens and
 * the scene passes share. Hooks come first, so input and behaviours see what they changed. An
 * exception from a hook is logged and the frame carries on.
 */
#include "engine/engine.h"

#include "engine/text_layout.h"
#include "platform/clock.h"
#include "platform/log.h"

#include <exception>
#include <string>

namespace engine {

Engine::Engine(const platform::Clock& clock, platform::Log& log)
    : m_clock(clock), m_log(log), m_tasks(log), m_time(clock.seconds()), m_fontMetrics(&fixedWidthMetrics()),
      m_scene(this)
{
    // Both runners hold the construction time and frame 0 before the first tick.
    m_tasks.setFrame(m_time, 0);
    m_tweens.setTime(m_time);
    m_tweens.setLog(&m_log);
}

Engine::~Engine() = default;

void Engine::setFontMetrics(const platform::FontMetrics* metrics)
{
    // Null falls back to the fixed-width metrics, so fontMetrics() can dereference the pointer
    // without a check.
    m_fontMetrics = metrics ? metrics : &fixedWidthMetrics();
}

void Engine::onFrameStart(std::function<void()> hook)
{
    if (hook)
        m_frameStart.push_back(std::move(hook));
}

TaskId Engine::startTask(Task task)
{
    return m_tasks.start(std::move(task));
}

HitResult Engine::hitTest(float x, float y)
{
    m_scene.applyLayout();
    return engine::hitTest(m_scene, {x, y});
}

void Engine::tick()
{
    const double now = m_clock.seconds();
    // The first frame reports 0, keeping the time between construction and the first tick out of
    // the updates.
    m_deltaTime = m_firstTick ? 0.0 : now - m_time;
    m_firstTick = false;
    m_time = now;
    ++m_frame;
    m_tasks.setFrame(now, m_frame);
    m_tweens.setTime(now);

    // The size is read again on each pass, so a hook added by a hook runs in this same frame.
    for (std::size_t i = 0; i < m_frameStart.size(); ++i) {
        // A hook may add hooks, which moves the list; run a copy so the running one stays alive.
        const auto hook = m_frameStart[i];
        try {
            hook();
        } catch (const std::exception& e) {
            m_log.error(std::string("[engine] a frame-start hook threw: ") + e.what());
        } catch (...) {
            m_log.error("[engine] a frame-start hook threw an unknown exception");
        }
    }
    // Input is hit-tested against rects, so changes made by hooks are laid out first.
    m_scene.applyLayout();
    m_input.dispatch(m_scene);
    m_scene.startNewBehaviours();
    m_scene.updateBehaviours();
    m_tasks.resumeReady();
    m_tweens.advance(now);
    m_scene.lateUpdateBehaviours();
    m_scene.endOfFrame();
    m_scene.applyLayout();
}

void Engine::setApplicationFocus(bool focused)
{
    const std::string argument = focused ? "true" : "false";
    m_scene.forEachNode([&argument](Node& node) { node.sendMessage("OnApplicationFocus", argument); });
}

} // namespace engine
