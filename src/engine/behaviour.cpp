/*
 * Runs a behaviour's tasks, named handlers and hooks. Tasks and clock readings go through
 * engine(), so they yield 0 when it is null. The hook and handler calls made here pass through
 * callHook, which turns an exception into a log line. syncEnabled compares the effective state
 * with the last one reported, so onEnable and onDisable alternate.
 */
#include "engine/behaviour.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "platform/log.h"

#include <exception>
#include <string>

namespace engine {

Behaviour::~Behaviour() = default;

TaskId Behaviour::startTask(Task task)
{
    Engine* e = engine();
    if (!e)
        return 0;
    // The last argument names the owner, the same pointer by which stopAllTasks finds these tasks.
    return e->tasks().start(std::move(task), lifeToken(), this);
}

void Behaviour::stopAllTasks()
{
    if (Engine* e = engine())
        e->tasks().stopOwnedBy(this);
}

void Behaviour::handle(std::string name, std::function<void()> handler)
{
    if (handler)
        m_handlers.emplace_back(std::move(name), [handler = std::move(handler)](const std::string&) { handler(); });
}

void Behaviour::handle(std::string name, std::function<void(const std::string&)> handler)
{
    if (handler)
        m_handlers.emplace_back(std::move(name), std::move(handler));
}

int Behaviour::callHandlers(std::string_view name, const std::string& argument)
{
    // Handlers are copied out first: one that calls handle() may reallocate m_handlers, which
    // would break a loop still walking it.
    std::vector<std::function<void(const std::string&)>> matching;
    for (auto& [key, fn] : m_handlers)
        if (key == name)
            matching.push_back(fn);
    for (auto& fn : matching)
        callHook(*this, "message handler", [&] { fn(argument); });
    // Counts handlers that threw as well, since callHook swallows the exception.
    return static_cast<int>(matching.size());
}

double Behaviour::time() const
{
    Engine* e = engine();
    return e ? e->time() : 0.0;
}

double Behaviour::deltaTime() const
{
    Engine* e = engine();
    return e ? e->deltaTime() : 0.0;
}

void Behaviour::enabledChanged()
{
    syncEnabled();
}

void Behaviour::syncEnabled()
{
    const bool should = m_awoken && !m_destroyed && node() && node()->scene() && isActiveAndEnabled();
    if (should == m_enabledCalled)
        return;
    // Stored before the hook runs, so a hook that leads back here with the same state returns
    // above instead of being called twice.
    m_enabledCalled = should;
    if (should)
        callHook(*this, "onEnable", [this] { onEnable(); });
    else
        callHook(*this, "onDisable", [this] { onDisable(); });
}

void callHook(Behaviour& behaviour, const char* hook, const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        // With no engine there is no log, and the exception is dropped silently.
        if (Engine* engine = behaviour.engine())
            engine->log().error(std::string("[engine] ") + hook + " on '" +
                                (behaviour.node() ? behaviour.node()->path() : "?") + "' threw: " + e.what());
    } catch (...) {
        if (Engine* engine = behaviour.engine())
            engine->log().error(std::string("[engine] ") + hook + " threw an unknown exception");
    }
}

} // namespace engine
