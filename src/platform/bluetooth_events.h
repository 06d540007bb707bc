/*
 * Stores handlers in five maps, one per kind of event, and hands each event to the handlers of its
 * own map. One counter numbers the subscriptions of all five maps together, so an id belongs to a
 * single map and remove() needs no hint about the kind. There is no lock here, so calls have to
 * come from one thread or be serialised by the caller.
 */
#pragma once
// The subscriber lists of a BluetoothSerial adapter, shared by the adapters and the fake: handlers
// by subscription id, called in subscription order, safe against (un)subscribing from a handler.

#include "platform/bluetooth.h"

#include <map>

namespace platform {

class BluetoothEvents {
public:
    BluetoothSubscription addDevicesFound(std::function<void(const std::vector<BluetoothDevice>&)> h)
    {
        m_devices[m_next] = std::move(h);
        return m_next++;
    }
    BluetoothSubscription addSelected(std::function<void(const std::string&)> h)
    {
        m_selected[m_next] = std::move(h);
        return m_next++;
    }
    BluetoothSubscription addConnected(std::function<void()> h)
    {
        m_connected[m_next] = std::move(h);
        return m_next++;
    }
    BluetoothSubscription addMessage(std::function<void(const std::string&)> h)
    {
        m_message[m_next] = std::move(h);
        return m_next++;
    }
    BluetoothSubscription addDisconnected(std::function<void()> h)
    {
        m_disconnected[m_next] = std::move(h);
        return m_next++;
    }
    // An id sits in at most one map and erase() ignores an absent key, so an unknown or already
    // removed id changes nothing.
    void remove(BluetoothSubscription s)
    {
        m_devices.erase(s);
        m_selected.erase(s);
        m_connected.erase(s);
        m_message.erase(s);
        m_disconnected.erase(s);
    }

    void devicesFound(const std::vector<BluetoothDevice>& d) { call(m_devices, d); }
    void selected(const std::string& text) { call(m_selected, text); }
    void connected() { call(m_connected); }
    void message(const std::string& line) { call(m_message, line); }
    void disconnected() { call(m_disconnected); }

    std::size_t subscriberCount() const
    {
        return m_devices.size() + m_selected.size() + m_connected.size() + m_message.size() + m_disconnected.size();
    }

private:
    template <typename Map, typename... Args>
    static void call(const Map& handlers, const Args&... args)
    {
        // Iterating over a copy keeps the iterators valid and the running handler alive when it
        // subscribes or removes itself. The lookup in the live map skips a handler that an earlier
        // one removed during this event; a handler added meanwhile first hears the next event.
        const Map copy = handlers;
        for (const auto& [id, h] : copy)
            if (handlers.count(id))
                h(args...);
    }

    std::map<BluetoothSubscription, std::function<void(const std::vector<BluetoothDevice>&)>> m_devices;
    std::map<BluetoothSubscription, std::function<void(const std::string&)>> m_selected;
    std::map<BluetoothSubscription, std::function<void()>> m_connected;
    std::map<BluetoothSubscription, std::function<void(const std::string&)>> m_message;
    std::map<BluetoothSubscription, std::function<void()>> m_disconnected;
    BluetoothSubscription m_next = 1;
};

} // namespace platform
