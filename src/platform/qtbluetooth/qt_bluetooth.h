#pragma once
// Bluetooth serial over Qt Bluetooth: discovery of nearby devices (each new one reported to the
// app, which lets the user pick), then an RFCOMM client socket to the picked device's service, whose
// text arrives one line per message, a bounded amount per frame (serial::LinePump). Qt's events are
// delivered and the socket is read on the main thread by pump(), called once per frame. A failed
// connection, a disconnect and a stream without line ends are reported once as disconnected.
// Without an adapter, isAdapterOn() is false and a connection finds nothing.

#include "platform/bluetooth.h"
#include "platform/bluetooth_events.h"
#include "platform/serial/line_pump.h"

#include <memory>

namespace platform {
class Log;
}

namespace platform::qtbluetooth {

class QtBluetooth : public BluetoothSerialEvents {
public:
    explicit QtBluetooth(Log& log);
    ~QtBluetooth() override;
    QtBluetooth(const QtBluetooth&) = delete;
    QtBluetooth& operator=(const QtBluetooth&) = delete;

    void initialise() override;
    bool isAdapterOn() const override;
    void connectToService(const std::string& serviceUuid) override;
    void chooseDevice(const std::string& address) override;
    void reconnect(const std::string& serviceUuid, const BluetoothDevice& device) override;

    void pump();

private:
    struct Impl;
    void connectSocket(const BluetoothDevice& device, const std::string& serviceUuid);
    void read();
    // The link is down or never came up: told once per connection.
    void lose(const std::string& why);

    Log& m_log;
    serial::LinePump m_lines; // outside Impl: a message handler may initialise() again
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform::qtbluetooth
