#pragma once
// A Bluetooth serial link that records what it was asked and delivers the events a test sends, at
// once and in order.

#include "platform/bluetooth.h"
#include "platform/bluetooth_events.h"

#include <string>
#include <vector>

namespace fakes {

class FakeBluetooth : public platform::BluetoothSerialEvents {
public:
    void initialise() override { ++initialisations; }
    bool isAdapterOn() const override { return adapterOn; }
    void connectToService(const std::string& serviceUuid) override { connections.push_back(serviceUuid); }
    void chooseDevice(const std::string& address) override { choices.push_back(address); }
    void reconnect(const std::string&, const platform::BluetoothDevice& device) override
    {
        reconnections.push_back(device);
    }

    bool adapterOn = true;
    int initialisations = 0;
    std::vector<std::string> connections; // service UUIDs, one per connectToService
    std::vector<std::string> choices;     // addresses given to chooseDevice
    std::vector<platform::BluetoothDevice> reconnections;
    platform::BluetoothEvents& events = m_events; // emit through these: events.message.fire("12.5|7|20.4")
};

} // namespace fakes
