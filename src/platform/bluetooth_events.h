#pragma once
// The events of a BluetoothSerial link, and the subscriptions over them that the adapters and the
// fake share: an adapter derives from BluetoothSerialEvents and fires `m_events`.

#include "platform/bluetooth.h"
#include "platform/event.h"

namespace platform {

struct BluetoothEvents {
    Event<const std::vector<BluetoothDevice>&> devicesFound;
    Event<const std::string&> selected;
    Event<> connected;
    Event<const std::string&> message;
    Event<> disconnected;

    std::size_t subscriberCount() const
    {
        return devicesFound.subscriberCount() + selected.subscriberCount() + connected.subscriberCount() +
               message.subscriberCount() + disconnected.subscriberCount();
    }
};

class BluetoothSerialEvents : public BluetoothSerial {
public:
    Subscription onDevicesFound(std::function<void(const std::vector<BluetoothDevice>&)> h) override
    {
        return m_events.devicesFound.subscribe(std::move(h));
    }
    Subscription onDeviceSelected(std::function<void(const std::string&)> h) override
    {
        return m_events.selected.subscribe(std::move(h));
    }
    Subscription onConnected(std::function<void()> h) override { return m_events.connected.subscribe(std::move(h)); }
    Subscription onMessage(std::function<void(const std::string&)> h) override
    {
        return m_events.message.subscribe(std::move(h));
    }
    Subscription onDisconnected(std::function<void()> h) override
    {
        return m_events.disconnected.subscribe(std::move(h));
    }

protected:
    BluetoothEvents m_events;
};

} // namespace platform
