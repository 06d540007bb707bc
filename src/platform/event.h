#pragma once
// Event<Args...>: the handlers of one kind of notice, owned and fired by whoever raises it (an
// adapter, a fake). subscribe() hands back a Subscription that removes its handler when it is
// destroyed or reset, so a subscriber keeps the Subscription exactly as long as it wants to hear.
//
// Main thread only, like every event the platform delivers: there are no locks.
//
// Guarantees: handlers are called in subscription order. A handler subscribed during a fire waits
// for the next fire; a handler unsubscribed during a fire (by itself or another) is not called
// after that, and the running handler stays alive until it returns. A Subscription may outlive its
// event (resetting it then does nothing), and the event may end during its own fire.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {

// One subscribed handler; `live` turns false when it leaves, so a fire in progress skips it.
struct EventEntry {
    std::uint64_t id = 0;
    bool live = true;
    virtual ~EventEntry() = default;
};

// An event's handlers in subscription order, shared by the event and, weakly, its subscriptions.
// (Not named after Qt's reserved words: adapters include Qt headers beside this one.)
struct EventHandlers {
    std::vector<std::shared_ptr<EventEntry>> list;
    std::uint64_t lastId = 0;

    void remove(std::uint64_t id)
    {
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)->id == id) {
                (*it)->live = false;
                list.erase(it);
                return;
            }
    }
};

} // namespace detail

// One handler's place in an event. Move-only; empty when default-made, moved from or reset.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventHandlers> handlers, std::uint64_t id)
        : m_handlers(std::move(handlers)), m_id(id)
    {
    }
    Subscription(Subscription&& other) noexcept
        : m_handlers(std::move(other.m_handlers)), m_id(std::exchange(other.m_id, 0))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_handlers = std::move(other.m_handlers);
            m_id = std::exchange(other.m_id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Removes the handler now; nothing when the event has ended or this is empty.
    void reset()
    {
        if (auto handlers = m_handlers.lock())
            handlers->remove(m_id);
        m_handlers.reset();
        m_id = 0;
    }
    // Whether the handler is still in a live event.
    bool active() const
    {
        const auto handlers = m_handlers.lock();
        if (!handlers)
            return false;
        for (const auto& entry : handlers->list)
            if (entry->id == m_id)
                return true;
        return false;
    }

private:
    std::weak_ptr<detail::EventHandlers> m_handlers;
    std::uint64_t m_id = 0;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    // A point in the subscription order, for fireSince().
    using Mark = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { clear(); }

    Subscription subscribe(Handler handler)
    {
        auto entry = std::make_shared<Entry>();
        entry->id = ++m_handlers->lastId;
        entry->handler = std::move(handler);
        m_handlers->list.push_back(std::move(entry));
        return Subscription(m_handlers, m_handlers->lastId);
    }

    // Calls every handler, in subscription order.
    void fire(const Args&... args) { fireSince(0, args...); }

    // Calls, in order, the handlers subscribed after `mark` (0: all of them) and returns the mark
    // to pass next time: how a notice owed once to each subscriber reaches the late ones too.
    Mark fireSince(Mark mark, const Args&... args)
    {
        const auto handlers = m_handlers; // the event may end during a handler
        const Mark upTo = handlers->lastId;
        const auto list = handlers->list; // and the list change
        for (const auto& entry : list)
            if (entry->live && entry->id > mark)
                static_cast<Entry&>(*entry).handler(args...);
        return upTo;
    }

    // Drops every handler; their subscriptions become empty.
    void clear()
    {
        for (auto& entry : m_handlers->list)
            entry->live = false;
        m_handlers->list.clear();
    }

    std::size_t subscriberCount() const { return m_handlers->list.size(); }

private:
    struct Entry : detail::EventEntry {
        Handler handler;
    };

    std::shared_ptr<detail::EventHandlers> m_handlers = std::make_shared<detail::EventHandlers>();
};

} // namespace platform
