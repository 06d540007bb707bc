/*
 * Drives coroutines from the frame loop. start takes over a task's frame and runs it to its first
 * wait; the awaiters at the end store a wait frame and a condition in the promise, which
 * resumeReady polls to resume what is due. setFrame must advance the frame number before waiting
 * tasks can continue. An entry with an empty handle has ended and stays listed until resumeReady
 * sweeps it out.
 */
#include "engine/task_runner.h"

#include "platform/log.h"

#include <algorithm>
#include "platform/check.h"
#include <string>

namespace engine {

struct TaskRunner::Entry {
    TaskId id = 0;
    Task::Handle handle;
    std::weak_ptr<char> owner;
    // An empty weak_ptr also reports expired, so this flag tells a task without an owner from one
    // whose owner has gone.
    bool owned = false;
    const void* ownerKey = nullptr;
    bool cancelled = false;
    bool running = false;
};

namespace {

// A small slack so that times built by adding frame steps still count as reached.
constexpr double kTimeSlack = 1e-9;

// The finished flag is shared and outlives the frame, so a waiting parent still sees the end.
// Clearing the handle makes a second call do nothing and marks the entry for removal.
void endFrame(Task::Handle& handle)
{
    if (!handle)
        return;
    *handle.promise().finished = true;
    handle.destroy();
    handle = {};
}

} // namespace

TaskRunner::TaskRunner(platform::Log& log) : m_log(log) {}

TaskRunner::~TaskRunner()
{
    for (auto& e : m_entries)
        endFrame(e->handle);
}

TaskId TaskRunner::start(Task task, std::weak_ptr<char> owner, const void* ownerKey)
{
    Task::Handle handle = task.release();
    if (!handle)
        return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = m_nextId++;
    entry->handle = handle;
    entry->owned = !owner.expired();
    entry->owner = std::move(owner);
    entry->ownerKey = ownerKey;
    // Must be set before the first resume, because the awaiters reach the runner through the
    // promise.
    handle.promise().runner = this;
    // Entries sit behind unique_ptr, so this reference survives the vector growing when the task
    // starts others.
    Entry& ref = *entry;
    m_entries.push_back(std::move(entry));
    resume(ref);
    return ref.id;
}

TaskId TaskRunner::startChild(Task task, std::shared_ptr<bool>& finished)
{
    // Fetched before the move, since a child that ends at once has lost its frame when start
    // returns.
    finished = task.finishedFlag();
    std::weak_ptr<char> owner;
    const void* key = nullptr;
    if (m_current) {
        owner = m_current->owner;
        key = m_current->ownerKey;
    }
    return start(std::move(task), std::move(owner), key);
}

void TaskRunner::stop(TaskId id)
{
    for (auto& e : m_entries) {
        if (e->id != id || !e->handle)
            continue;
        // A coroutine cannot be destroyed while it runs; resume does it once the task suspends.
        e->cancelled = true;
        if (!e->running)
            endFrame(e->handle);
    }
}

void TaskRunner::stopOwnedBy(const void* ownerKey)
{
    // Tasks without a key carry null, so a null key would match them all.
    if (!ownerKey)
        return;
    for (auto& e : m_entries)
        if (e->ownerKey == ownerKey && e->handle)
            stop(e->id);
}

bool TaskRunner::running(TaskId id) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [id](auto& e) { return e->id == id && e->handle && !e->cancelled; });
}

std::size_t TaskRunner::count() const
{
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                  [](auto& e) { return e->handle && !e->cancelled; }));
}

void TaskRunner::setFrame(double time, std::uint64_t frame)
{
    m_time = time;
    m_frame = frame;
}

void TaskRunner::resume(Entry& entry)
{
    // Saved and restored because a running task can start another; startChild reads the current
    // one to pass on its owner.
    Entry* previous = m_current;
    m_current = &entry;
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    m_current = previous;
    if (entry.handle.done()) {
        if (auto error = entry.handle.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                m_log.error(std::string("[engine] a task ended with an exception: ") + e.what());
            } catch (...) {
                m_log.error("[engine] a task ended with an unknown exception");
            }
        }
        endFrame(entry.handle);
    } else if (entry.cancelled) {
        endFrame(entry.handle);
    }
}

void TaskRunner::resumeReady()
{
    // Entries added while this runs wait for a later frame; the vector may grow, so index it.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *m_entries[i];
        if (!entry.handle)
            continue;
        if (entry.cancelled || (entry.owned && entry.owner.expired())) {
            endFrame(entry.handle);
            continue;
        }
        auto& promise = entry.handle.promise();
        // A wait begun in frame 10 is not polled before frame 11.
        if (promise.waitFrame >= m_frame || !promise.ready)
            continue;
        bool ready = false;
        try {
            ready = promise.ready();
        } catch (const std::exception& e) {
            m_log.error(std::string("[engine] a task's wait condition threw: ") + e.what());
            endFrame(entry.handle);
            continue;
        }
        if (!ready)
            continue;
        // Cleared first: the resumed task may store its next condition here, or end and take the
        // promise with it.
        promise.ready = nullptr;
        resume(entry);
    }
    std::erase_if(m_entries, [](auto& e) { return !e->handle; });
}

void WaitAwaiter::await_suspend(Task::Handle task)
{
    auto& promise = task.promise();
    TaskRunner* runner = promise.runner;
    VILMORA_CHECK(runner && "a task must be started through a TaskRunner");
    promise.waitFrame = runner->frame();
    if (kind == Kind::Seconds) {
        const double target = runner->time() + seconds;
        // Ten steps of 0.1 add up to just under 1.0, which the slack counts as reached.
        promise.ready = [runner, target] { return runner->time() + kTimeSlack >= target; };
    } else {
        promise.ready = std::move(ready);
    }
}

bool Task::ChildAwaiter::await_suspend(Handle parent)
{
    TaskRunner* runner = parent.promise().runner;
    runner->startChild(std::move(child), finished);
    // The child ended without waiting, so the parent carries on at once instead of suspending.
    if (*finished)
        return false;
    auto& promise = parent.promise();
    promise.waitFrame = runner->frame();
    // The child's entry comes after the parent's, so a child that ends during resumeReady is
    // noticed on the next frame.
    promise.ready = [f = finished] { return *f; };
    return true;
}

} // namespace engine
