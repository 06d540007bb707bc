#pragma once
// TaskRunner: keeps the waiting tasks and resumes each one on the first frame its wait is over.

#include "engine/task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Log;
}

namespace engine {

using TaskId = std::uint64_t;

class TaskRunner {
public:
    explicit TaskRunner(platform::Log& log);
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // Runs the task up to its first wait. With an owner token, the task is dropped (never resumed)
    // once the token expires. `ownerKey` groups tasks for stopOwnedBy.
    TaskId start(Task task, std::weak_ptr<char> owner = {}, const void* ownerKey = nullptr);
    // Ends a task without resuming it. Safe from inside that task: it then ends at its next wait.
    void stop(TaskId id);
    void stopOwnedBy(const void* ownerKey);
    bool running(TaskId id) const;
    std::size_t count() const;

    // Set by the frame loop at the start of each frame.
    void setFrame(double time, std::uint64_t frame);
    double time() const { return m_time; }
    std::uint64_t frame() const { return m_frame; }
    // The task phase of a frame: resumes every task whose wait is over (tasks started during the
    // phase wait for a later frame).
    void resumeReady();

    // Used by awaiters: the task that is running right now (to start children with its owner).
    struct Entry;
    Entry* current() const { return m_current; }
    TaskId startChild(Task task, std::shared_ptr<bool>& finished);

private:
    void resume(Entry& entry);
    void removeFinished();

    platform::Log& m_log;
    std::vector<std::unique_ptr<Entry>> m_entries;
    Entry* m_current = nullptr;
    TaskId m_nextId = 1;
    double m_time = 0;
    std::uint64_t m_frame = 0;
};

} // namespace engine
