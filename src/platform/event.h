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

struct EventSlot {
    std::uint64_t id = 0;
    bool live = true;
    virtual ~EventSlot() = default;
};

// The handler list, shared by the event and (weakly) by its subscriptions.
struct EventSlots {
    std::vector<std::shared_ptr<EventSlot>> slots;
    std::uint64_t lastId = 0;

    void remove(std::uint64_t id)
    {
        for (auto it = slots.begin(); it != slots.end(); ++it)
            if ((*it)->id == id) {
                (*it)->live = false;
                slots.erase(it);
                return;
            }
    }
};

} // namespace detail

// One handler's place in an event. Move-only; empty when default-made, moved from or reset.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventSlots> slots, std::uint64_t id) : m_slots(std::move(slots)), m_id(id) {}
    Subscription(Subscription&& other) noexcept
        : m_slots(std::move(other.m_slots)), m_id(std::exchange(other.m_id, 0))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_slots = std::move(other.m_slots);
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
        if (auto slots = m_slots.lock())
            slots->remove(m_id);
        m_slots.reset();
        m_id = 0;
    }
    // Whether the handler is still in a live event.
    bool active() const
    {
        const auto slots = m_slots.lock();
        if (!slots)
            return false;
        for (const auto& slot : slots->slots)
            if (slot->id == m_id)
                return true;
        return false;
    }

private:
    std::weak_ptr<detail::EventSlots> m_slots;
    std::uint64_t m_id = 0;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    // Names a point in the subscription order, for fireSince().
    using Mark = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { clear(); }

    Subscription subscribe(Handler handler)
    {
        auto slot = std::make_shared<Slot>();
        slot->id = ++m_slots->lastId;
        slot->handler = std::move(handler);
        m_slots->slots.push_back(std::move(slot));
        return Subscription(m_slots, m_slots->lastId);
    }

    // Calls every handler, in subscription order.
    void fire(const Args&... args) { fireSince(0, args...); }

    // Calls, in order, the handlers subscribed after `mark` (0: all of them) and returns the mark
    // to pass next time, so that a notice owed once to each subscriber reaches late ones too.
    Mark fireSince(Mark mark, const Args&... args)
    {
        const auto held = m_slots; // the event may end during a handler
        const Mark upTo = held->lastId;
        const auto slots = held->slots;
        for (const auto& slot : slots)
            if (slot->live && slot->id > mark) {
                const auto running = std::static_pointer_cast<Slot>(slot);
                running->handler(args...);
            }
        return upTo;
    }

    // Drops every handler; their subscriptions become empty.
    void clear()
    {
        for (auto& slot : m_slots->slots)
            slot->live = false;
        m_slots->slots.clear();
    }

    std::size_t subscriberCount() const { return m_slots->slots.size(); }

private:
    struct Slot : detail::EventSlot {
        Handler handler;
    };

    std::shared_ptr<detail::EventSlots> m_slots = std::make_shared<detail::EventSlots>();
};

} // namespace platform
