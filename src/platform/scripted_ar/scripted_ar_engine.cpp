/*
 * Imitates an AR engine whose events are produced by calls instead of a camera. report(), pause()
 * and pressVirtualButton() only add closures to m_queued; deliver() runs them in the order they
 * were made, between the start events and the world-state event. Targets are shared with callers,
 * and destroying one removes it from the engine and silences it even if a caller still holds it.
 */
#include "platform/scripted_ar/scripted_ar_engine.h"

#include <algorithm>

namespace platform::scripted_ar {

struct ScriptedArEngine::Button : VirtualButton {
    Event<> pressed;
    Event<> released;
    Subscription onPressed(std::function<void()> handler) override { return pressed.subscribe(std::move(handler)); }
    Subscription onReleased(std::function<void()> handler) override { return released.subscribe(std::move(handler)); }
};

ScriptedArEngine::ScriptedArEngine() = default;
ScriptedArEngine::~ScriptedArEngine() = default;

Subscription ScriptedArEngine::onInitialised(std::function<void(int)> handler)
{
    return m_onInitialised.subscribe(std::move(handler));
}

Subscription ScriptedArEngine::onStarted(std::function<void()> handler)
{
    return m_onStarted.subscribe(std::move(handler));
}

Subscription ScriptedArEngine::onPaused(std::function<void(bool)> handler)
{
    return m_onPaused.subscribe(std::move(handler));
}

Subscription ScriptedArEngine::onWorldStateUpdated(std::function<void()> handler)
{
    return m_onWorldStateUpdated.subscribe(std::move(handler));
}

Result<std::shared_ptr<ImageTarget>> ScriptedArEngine::createImageTarget(const std::filesystem::path& picture,
                                                                         float widthMetres, const std::string& name)
{
    std::error_code ec;
    if (picture.empty() || !std::filesystem::is_regular_file(picture, ec) || std::filesystem::file_size(picture, ec) == 0)
        return Error{"image target " + name + ": cannot read the picture '" + picture.string() + "'"};
    // Written as a negated comparison so that NaN is refused too; widthMetres <= 0 would let it
    // through.
    if (!(widthMetres > 0))
        return Error{"image target " + name + ": the width must be above 0 m"};
    auto target = std::make_shared<ScriptedImageTarget>(name);
    m_targets.push_back(target);
    // A record of the request that stays after the target is destroyed. Names need not be unique.
    created.push_back({name, picture.string(), widthMetres});
    return std::shared_ptr<ImageTarget>(target);
}

Result<std::shared_ptr<ImageTarget>> ScriptedArEngine::createImageTarget(const std::vector<std::uint8_t>& picture,
                                                                         float widthMetres, const std::string& name)
{
    if (picture.empty())
        return Error{"image target " + name + ": the picture is empty"};
    if (!(widthMetres > 0))
        return Error{"image target " + name + ": the width must be above 0 m"};
    auto target = std::make_shared<ScriptedImageTarget>(name);
    m_targets.push_back(target);
    created.push_back({name, "<memory>", widthMetres});
    return std::shared_ptr<ImageTarget>(target);
}

void ScriptedArEngine::destroyImageTarget(const std::shared_ptr<ImageTarget>& target)
{
    auto it = std::find_if(m_targets.begin(), m_targets.end(), [&](auto& t) { return t == target; });
    if (it == m_targets.end())
        return;
    // Keeps the target alive after the erase. It leaves the list before its handlers run, so a
    // handler that looks it up by name no longer finds it.
    auto held = *it;
    m_targets.erase(it);
    held->markDestroyed();
}

VirtualButton* ScriptedArEngine::virtualButton(const std::string& name)
{
    auto it = m_buttons.find(name);
    return it == m_buttons.end() ? nullptr : it->second.get();
}

bool ScriptedArEngine::setFocusMode(FocusMode mode)
{
    // Recorded even when the mode is then refused.
    focusRequests.push_back(mode);
    return m_acceptsFocus;
}

void ScriptedArEngine::enable()
{
    // A repeated enable() brings no second started event, but disable() followed by enable() does.
    // If both happen before a delivery, the flag still yields just one event.
    if (m_enabled)
        return;
    m_enabled = true;
    m_startedDue = true;
}

void ScriptedArEngine::disable() { m_enabled = false; }

void ScriptedArEngine::deliver()
{
    // Stays set after disable(), so late subscribers to the initialised event are told even while
    // the engine is off.
    if (m_enabled && !m_initialisedOnce)
        m_initialisedOnce = true;
    if (m_initialisedOnce) {
        // Each subscriber hears it once; those subscribed by a handler wait for the next delivery.
        m_initialisedTold = m_onInitialised.fireSince(m_initialisedTold, 0);
    }
    if (m_startedDue && m_enabled) {
        // Cleared before firing, so a handler that disables and enables the engine again gets
        // another started event at the next delivery.
        m_startedDue = false;
        m_onStarted.fire();
    }
    // The queue is emptied before it is run: what a handler queues waits for the next delivery,
    // and the vector being walked cannot grow. It runs while the engine is disabled as well.
    auto queued = std::exchange(m_queued, {});
    for (auto& run : queued)
        run();
    // Read afresh here, since a handler above may have disabled the engine.
    if (m_enabled)
        m_onWorldStateUpdated.fire();
}

std::shared_ptr<ScriptedImageTarget> ScriptedArEngine::target(const std::string& name) const
{
    // Searched from the back, so the newest of several targets with the same name wins.
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it)
        if ((*it)->name() == name)
            return *it;
    return nullptr;
}

std::vector<std::string> ScriptedArEngine::targetNames() const
{
    std::vector<std::string> names;
    for (auto& t : m_targets)
        names.push_back(t->name());
    return names;
}

bool ScriptedArEngine::report(const std::string& name, TargetStatusInfo status, std::optional<Pose> pose)
{
    auto held = target(name);
    if (!held)
        return false;
    // The name is resolved now, not at delivery, so a newer target with the same name does not
    // receive this report. The weak pointer lets the target go in the meantime; the report is then
    // dropped, although true was returned.
    std::weak_ptr<ScriptedImageTarget> weak = held;
    m_queued.push_back([weak, status, pose] {
        if (auto t = weak.lock())
            t->setStatus(status, pose);
    });
    return true;
}

void ScriptedArEngine::pause(bool paused)
{
    m_queued.push_back([this, paused] { m_onPaused.fire(paused); });
}

void ScriptedArEngine::pressVirtualButton(const std::string& name, bool pressed)
{
    auto& slot = m_buttons[name];
    if (!slot)
        slot = std::make_unique<Button>();
    // The closure may keep this raw pointer because the button lives on the heap and nothing here
    // removes entries from m_buttons; adding others does not move it.
    Button* button = slot.get();
    m_queued.push_back([button, pressed] { (pressed ? button->pressed : button->released).fire(); });
}

void ScriptedImageTarget::setStatus(TargetStatusInfo status, std::optional<Pose> pose)
{
    // Tested at delivery, so a target enabled after report() but before deliver() still gets the
    // status.
    if (!m_enabled || m_destroyed)
        return;
    m_status = status;
    // Without a pose the previous one stays.
    if (pose)
        m_pose = *pose;
    m_onStatusChanged.fire(status);
}

void ScriptedImageTarget::markDestroyed()
{
    // Set first, so a setStatus() made by a handler below is ignored. Status subscribers are
    // dropped before the destroyed event fires, and its own subscribers after they have been told.
    m_destroyed = true;
    m_onStatusChanged.clear();
    m_onDestroyed.fire();
    m_onDestroyed.clear();
}

} // namespace platform::scripted_ar
