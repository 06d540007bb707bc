/*
 * Acts as an AR engine whose events come from calls instead of a camera. report(), pause() and
 * pressVirtualButton() only queue their effect; deliver() then runs the handlers in a fixed order:
 * initialised, started, the queued events, world state. Nothing reaches a subscriber of these
 * events until deliver() is called. Handler maps are copied before they are walked, so a handler
 * may subscribe or unsubscribe while it runs. Destroying a target is the exception: it notifies at
 * once.
 */
#include "platform/scripted_ar/scripted_ar_engine.h"

#include <algorithm>

namespace platform::scripted_ar {

// Both maps draw from one counter, so a number belongs to a single handler and unsubscribe() can
// erase it from both without knowing its kind.
struct ScriptedArEngine::Button : VirtualButton {
    ArSubscription next = 1;
    std::map<ArSubscription, std::function<void()>> pressed;
    std::map<ArSubscription, std::function<void()>> released;
    ArSubscription onPressed(std::function<void()> handler) override
    {
        pressed.emplace(next, std::move(handler));
        return next++;
    }
    ArSubscription onReleased(std::function<void()> handler) override
    {
        released.emplace(next, std::move(handler));
        return next++;
    }
    void unsubscribe(ArSubscription s) override
    {
        pressed.erase(s);
        released.erase(s);
    }
};

ScriptedArEngine::ScriptedArEngine() = default;
// Defined here, where Button is complete, because destroying the owned buttons needs the full
// type.
ScriptedArEngine::~ScriptedArEngine() = default;

// The four event maps of the engine share m_next, which lets unsubscribe() try the same number on
// each of them.
template <typename F>
ArSubscription ScriptedArEngine::add(std::map<ArSubscription, F>& to, F handler)
{
    const ArSubscription id = m_next++;
    to.emplace(id, std::move(handler));
    return id;
}

// Each subscription is owed one call. One made after the engine has initialised is still called,
// on the next deliver().
ArSubscription ScriptedArEngine::onInitialised(std::function<void(int)> handler)
{
    const ArSubscription id = add(m_initialised, std::move(handler));
    m_initialisedDue.push_back(id);
    return id;
}

ArSubscription ScriptedArEngine::onStarted(std::function<void()> handler) { return add(m_started, std::move(handler)); }
ArSubscription ScriptedArEngine::onPaused(std::function<void(bool)> handler) { return add(m_paused, std::move(handler)); }
ArSubscription ScriptedArEngine::onWorldStateUpdated(std::function<void()> handler)
{
    return add(m_worldState, std::move(handler));
}

void ScriptedArEngine::unsubscribe(ArSubscription s)
{
    m_initialised.erase(s);
    std::erase(m_initialisedDue, s);
    m_started.erase(s);
    m_paused.erase(s);
    m_worldState.erase(s);
}

Result<std::shared_ptr<ImageTarget>> ScriptedArEngine::createImageTarget(const std::filesystem::path& picture,
                                                                         float widthMetres, const std::string& name)
{
    std::error_code ec;
    if (picture.empty() || !std::filesystem::is_regular_file(picture, ec) || std::filesystem::file_size(picture, ec) == 0)
        return Error{"image target " + name + ": cannot read the picture '" + picture.string() + "'"};
    // Written as a negation so that NaN is refused along with zero and negative widths.
    if (!(widthMetres > 0))
        return Error{"image target " + name + ": the width must be above 0 m"};
    auto target = std::make_shared<ScriptedImageTarget>(name);
    m_targets.push_back(target);
    // A record of what was asked for; destroyImageTarget() does not remove the entry.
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
    // The copy keeps the target alive while its handlers run, even if one of them drops the
    // caller's pointer. It leaves the list first, so target() no longer finds it by then. A null
    // or unknown target has already returned above.
    auto held = *it;
    m_targets.erase(it);
    held->markDestroyed();
}

// Null until pressVirtualButton() has first used the name, since that call creates the button.
VirtualButton* ScriptedArEngine::virtualButton(const std::string& name)
{
    auto it = m_buttons.find(name);
    return it == m_buttons.end() ? nullptr : it->second.get();
}

bool ScriptedArEngine::setFocusMode(FocusMode mode)
{
    focusRequests.push_back(mode);
    return m_acceptsFocus;
}

// Enabling twice announces one start; disabling and enabling again after a delivery announces
// another. A start not yet delivered when disable() is called stays due until the engine is
// enabled again.
void ScriptedArEngine::enable()
{
    if (m_enabled)
        return;
    m_enabled = true;
    m_startedDue = true;
}

void ScriptedArEngine::disable() { m_enabled = false; }

void ScriptedArEngine::deliver()
{
    if (m_enabled && !m_initialisedOnce)
        m_initialisedOnce = true;
    if (m_initialisedOnce) {
        // Handlers may subscribe more handlers; those wait for the next delivery.
        const auto due = std::exchange(m_initialisedDue, {});
        // Each number is looked up again at its turn, so a handler removed by an earlier one in
        // this round is not called.
        for (ArSubscription id : due)
            if (auto it = m_initialised.find(id); it != m_initialised.end()) {
                // Copied because the handler may unsubscribe itself, which would destroy the
                // function while it runs.
                auto handler = it->second;
                handler(0);
            }
    }
    if (m_startedDue && m_enabled) {
        // Cleared before the handlers run, so a handler that disables and enables the engine gets
        // a new start on the next delivery.
        m_startedDue = false;
        auto started = m_started;
        for (auto& [id, handler] : started)
            handler();
    }
    // Taking the whole queue first means that events queued by a handler wait for the next
    // delivery, so this loop ends. The queue runs even while the engine is disabled.
    auto queued = std::exchange(m_queued, {});
    for (auto& run : queued)
        run();
    // Comes after the queue, so world state handlers see the target statuses of this delivery.
    if (m_enabled) {
        auto world = m_worldState;
        for (auto& [id, handler] : world)
            handler();
    }
}

// Searched from the back: when several targets share a name, the newest one is found.
std::shared_ptr<ScriptedImageTarget> ScriptedArEngine::target(const std::string& name) const
{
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

// True means that a target of this name exists and the status is queued, not that it was applied.
// The target is chosen now; the weak pointer lets the event lapse if it is gone by delivery, and
// setStatus() drops it if the target is disabled or destroyed.
bool ScriptedArEngine::report(const std::string& name, TargetStatusInfo status, std::optional<Pose> pose)
{
    auto held = target(name);
    if (!held)
        return false;
    std::weak_ptr<ScriptedImageTarget> weak = held;
    m_queued.push_back([weak, status, pose] {
        if (auto t = weak.lock())
            t->setStatus(status, pose);
    });
    return true;
}

void ScriptedArEngine::pause(bool paused)
{
    m_queued.push_back([this, paused] {
        auto handlers = m_paused;
        for (auto& [id, handler] : handlers)
            handler(paused);
    });
}

void ScriptedArEngine::pressVirtualButton(const std::string& name, bool pressed)
{
    auto& slot = m_buttons[name];
    if (!slot)
        slot = std::make_unique<Button>();
    // The queued event holds a plain pointer, so a button must stay in m_buttons until it is
    // delivered. Its address does not depend on the map, as the button is allocated on its own.
    Button* button = slot.get();
    m_queued.push_back([button, pressed] {
        auto handlers = pressed ? button->pressed : button->released;
        for (auto& [id, handler] : handlers)
            handler();
    });
}

ArSubscription ScriptedImageTarget::onStatusChanged(std::function<void(const TargetStatusInfo&)> handler)
{
    m_statusHandlers.emplace(m_next, std::move(handler));
    return m_next++;
}

ArSubscription ScriptedImageTarget::onDestroyed(std::function<void()> handler)
{
    m_destroyedHandlers.emplace(m_next, std::move(handler));
    return m_next++;
}

void ScriptedImageTarget::unsubscribe(ArSubscription s)
{
    m_statusHandlers.erase(s);
    m_destroyedHandlers.erase(s);
}

// Without a pose the last one is kept. Status and pose are both stored before the handlers run,
// and a repeated status is announced again.
void ScriptedImageTarget::setStatus(TargetStatusInfo status, std::optional<Pose> pose)
{
    if (!m_enabled || m_destroyed)
        return;
    m_status = status;
    if (pose)
        m_pose = *pose;
    auto handlers = m_statusHandlers;
    for (auto& [id, handler] : handlers)
        handler(status);
}

void ScriptedImageTarget::markDestroyed()
{
    // Set first, so a status sent by one of the handlers below is ignored. The handlers are moved
    // out, so a second call would notify nobody.
    m_destroyed = true;
    auto handlers = std::exchange(m_destroyedHandlers, {});
    m_statusHandlers.clear();
    for (auto& [id, handler] : handlers)
        handler();
}

} // namespace platform::scripted_ar
