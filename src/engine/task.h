#pragma once
// Task: a C++20 coroutine run by the frame loop on the main thread. It runs at once up to its first
// `co_await`, then resumes in the task phase of a later frame when what it waits for is ready:
//
//     engine::Task Loader::fetch() {
//         co_await engine::seconds(0.25);       // first frame at or after now + 0.25 s
//         co_await engine::nextFrame();
//         co_await engine::until([&] { return ready; });
//         co_await engine::operation(request);  // anything with `bool done() const`, polled per frame
//         co_await child();                     // another Task, run to its end
//     }
//
// Every wait resumes on a later frame than the one it started in, never within the same frame.
// A task started by a behaviour ends when that behaviour (or its node) is destroyed: the coroutine
// frame is destroyed without resuming. An exception thrown inside a task is logged and ends it.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class TaskRunner;

class Task {
public:
    struct promise_type {
        TaskRunner* runner = nullptr;
        // What the task waits for; checked once per frame in the task phase.
        std::function<bool()> ready;
        std::uint64_t waitFrame = 0;
        std::exception_ptr error;
        std::shared_ptr<bool> finished = std::make_shared<bool>(false);

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept
        {
            *finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            if (m_handle)
                m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    bool valid() const { return static_cast<bool>(m_handle); }
    // Becomes true when the coroutine has ended (or was ended by the runner).
    std::shared_ptr<bool> finishedFlag() const { return m_handle ? m_handle.promise().finished : nullptr; }
    // Hands the coroutine over to the runner.
    Handle release() { return std::exchange(m_handle, {}); }

    // Awaiting a task runs it as a child (same owner) and resumes when it has ended.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    explicit Task(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

struct Task::ChildAwaiter {
    Task child;
    std::shared_ptr<bool> finished;
    bool await_ready() const noexcept { return !child.valid(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Task::ChildAwaiter Task::operator co_await() && { return ChildAwaiter{std::move(*this), {}}; }

// Suspends until `ready()` is true on a frame after the current one; `ready` is captured at
// suspension. Building block of the awaitables below.
struct WaitAwaiter {
    enum class Kind { Seconds, Condition };
    Kind kind = Kind::Condition;
    double seconds = 0;
    std::function<bool()> ready;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task);
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose time is at or after the time of the call plus `duration`.
inline WaitAwaiter seconds(double duration) { return {WaitAwaiter::Kind::Seconds, duration, {}}; }
inline WaitAwaiter nextFrame() { return {WaitAwaiter::Kind::Condition, 0, [] { return true; }}; }
inline WaitAwaiter until(std::function<bool()> condition)
{
    return {WaitAwaiter::Kind::Condition, 0, std::move(condition)};
}

template <typename Op>
concept Operation = requires(const Op& op) {
    { op.done() } -> std::convertible_to<bool>;
};

// Polls `op.done()` each frame. The operation must outlive the wait; pass a shared_ptr to have the
// wait keep it alive.
template <Operation Op>
WaitAwaiter operation(const Op& op)
{
    return until([&op] { return static_cast<bool>(op.done()); });
}
template <Operation Op>
WaitAwaiter operation(std::shared_ptr<Op> op)
{
    return until([op = std::move(op)] { return static_cast<bool>(op->done()); });
}

} // namespace engine
