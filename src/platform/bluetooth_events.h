#pragma once
// The events of a BluetoothSerial adapter, shared by the adapters and the fake, which fire them.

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

} // namespace platform
