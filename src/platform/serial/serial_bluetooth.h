#pragma once
// A sensor bound to a serial device (/dev/rfcomm0, or any tty such as the pseudo-terminal of
// vilmora-sensor-sim), offered as a Bluetooth serial link: the one device is listed under its given
// name, and picking it opens the device in raw mode. pump(), called once per frame on the main
// thread, reads what has arrived and delivers it one line per message, a bounded amount per frame
// (LinePump). A device that cannot be opened, a hang-up, a read error or a stream without line ends
// closes the device and reports the disconnection; connecting again reopens it.

#include "platform/bluetooth.h"
#include "platform/bluetooth_events.h"
#include "platform/serial/line_pump.h"

#include <filesystem>
#include <string>

namespace platform {
class Log;
}

namespace platform::serial {

class SerialBluetooth : public BluetoothSerialEvents {
public:
    // `name` is what the device list shows; empty means the path.
    SerialBluetooth(Log& log, std::filesystem::path device, std::string name);
    ~SerialBluetooth() override;
    SerialBluetooth(const SerialBluetooth&) = delete;
    SerialBluetooth& operator=(const SerialBluetooth&) = delete;

    void initialise() override;
    bool isAdapterOn() const override { return true; }
    void connectToService(const std::string& serviceUuid) override;
    void chooseDevice(const std::string& address) override;
    void reconnect(const std::string& serviceUuid, const BluetoothDevice& device) override;

    // Reads what the device has sent and delivers its complete lines.
    void pump();
    bool isOpen() const { return m_fd >= 0; }

private:
    void open();
    void close();
    // Closes the device and tells the app, with `why` in the log.
    void lose(const std::string& why);

    Log& m_log;
    std::filesystem::path m_device;
    std::string m_name;
    LinePump m_lines;
    int m_fd = -1;
    bool m_offered = false; // the device list was shown for the current connection attempt
};

} // namespace platform::serial
