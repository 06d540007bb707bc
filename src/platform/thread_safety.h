#pragma once
// A mutex and its locks annotated for clang's thread-safety analysis (-Wthread-safety, on in clang
// builds): a member marked VILMORA_GUARDED_BY(m) read or written without m held, or a function
// marked VILMORA_REQUIRES(m) called without it, is a compile-time warning. Other compilers see
// plain std::mutex and std::unique_lock.

#include <chrono>
#include <condition_variable>
#include <mutex>

#if defined(__clang__)
#define VILMORA_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define VILMORA_THREAD_ANNOTATION(x)
#endif

#define VILMORA_CAPABILITY(name) VILMORA_THREAD_ANNOTATION(capability(name))
#define VILMORA_SCOPED_CAPABILITY VILMORA_THREAD_ANNOTATION(scoped_lockable)
#define VILMORA_GUARDED_BY(mutex) VILMORA_THREAD_ANNOTATION(guarded_by(mutex))
#define VILMORA_REQUIRES(...) VILMORA_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define VILMORA_EXCLUDES(...) VILMORA_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define VILMORA_ACQUIRE(...) VILMORA_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define VILMORA_RELEASE(...) VILMORA_THREAD_ANNOTATION(release_capability(__VA_ARGS__))

namespace platform {

class VILMORA_CAPABILITY("mutex") Mutex {
public:
    void lock() VILMORA_ACQUIRE() { m_mutex.lock(); }
    void unlock() VILMORA_RELEASE() { m_mutex.unlock(); }

private:
    friend class Lock;
    std::mutex m_mutex;
};

// Holds a Mutex for its scope; may be let go and taken again, and waits on a condition variable
// with the mutex released while waiting and held again after.
class VILMORA_SCOPED_CAPABILITY Lock {
public:
    explicit Lock(Mutex& mutex) VILMORA_ACQUIRE(mutex) : m_lock(mutex.m_mutex) {}
    ~Lock() VILMORA_RELEASE() {}
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    void unlock() VILMORA_RELEASE() { m_lock.unlock(); }
    void lock() VILMORA_ACQUIRE() { m_lock.lock(); }

    void wait(std::condition_variable& changed) { changed.wait(m_lock); }
    template <typename Predicate>
    void wait(std::condition_variable& changed, Predicate ready)
    {
        changed.wait(m_lock, ready);
    }
    template <typename Rep, typename Period, typename Predicate>
    bool waitFor(std::condition_variable& changed, std::chrono::duration<Rep, Period> timeout, Predicate ready)
    {
        return changed.wait_for(m_lock, timeout, ready);
    }

private:
    std::unique_lock<std::mutex> m_lock;
};

} // namespace platform
