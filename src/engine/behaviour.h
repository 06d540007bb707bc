#pragma once
// Behaviour: the base of every controller, a component with lifecycle hooks, pointer hooks, tasks
// tied to it and tap handlers reached by name.
//
// Lifecycle: awake once when the behaviour joins a scene (after the loader has bound its fields);
// start once, before the first update in which it is active and enabled; update and lateUpdate once
// per frame while active and enabled; onEnable / onDisable when that state changes; onDestroy when
// its node is destroyed. Pointer hooks are called only for the kinds named with setPointerEvents
// (hits on colliders reach every behaviour of the collider's node).

#include "engine/component.h"
#include "engine/pointer_event.h"
#include "engine/task.h"
#include "engine/task_runner.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void awake() {}
    virtual void start() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}

    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    virtual void onScroll(const PointerEvent&) {}

    PointerEvents pointerEvents() const { return m_pointerEvents; }

    // Runs the task under this behaviour: it goes on while the node is hidden and ends when the
    // behaviour is destroyed. Without an engine (a detached node) the task is dropped and 0 returned.
    TaskId startTask(Task task);
    void stopAllTasks();

    // Registers a handler reached through Node::sendMessage(name); the second form receives the
    // message's argument text.
    void handle(std::string name, std::function<void()> handler);
    void handle(std::string name, std::function<void(const std::string&)> handler);
    // Runs the handlers registered under `name`; returns how many ran.
    int callHandlers(std::string_view name, const std::string& argument = {});

    bool awoken() const { return m_awoken; }
    bool started() const { return m_started; }

    // The frame's time and the time since the previous frame, in seconds (0 without an engine).
    double time() const;
    double deltaTime() const;

protected:
    Behaviour() = default;
    void setPointerEvents(PointerEvents events) { m_pointerEvents = events; }

private:
    friend class Scene;
    friend class Node;
    void enabledChanged() override;
    // Runs onEnable or onDisable when the effective state differs from the last one reported.
    void syncEnabled();

    PointerEvents m_pointerEvents = PointerEvents::None;
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> m_handlers;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false; // onEnable ran without a matching onDisable
    bool m_destroyed = false;
};

// Runs one hook of a behaviour; an exception is logged (through the behaviour's engine) and
// swallowed, so that one faulty controller does not stop the frame.
void callHook(Behaviour& behaviour, const char* hook, const std::function<void()>& call);

} // namespace engine
