#pragma once
// Bluetooth serial (RFCOMM) client: the user picks a device that offers a service, and the link then
// delivers the lines of text the device sends. Every event arrives on the main thread.

#include <cstddef>
#include <functional>
#include <string>

namespace platform {

using BluetoothSubscription = std::size_t;

class BluetoothSerial {
public:
    virtual ~BluetoothSerial() = default;

    // Prepares the client; may be called again, each call starting from a clean state.
    virtual void initialise() = 0;
    virtual bool isAdapterOn() const = 0;
    // Starts a client connection to a device offering `serviceUuid`, chosen by the user.
    virtual void connectToService(const std::string& serviceUuid) = 0;

    // The text begins with the device's name, then a comma and further device data.
    virtual BluetoothSubscription onDeviceSelected(std::function<void(const std::string&)> handler) = 0;
    virtual BluetoothSubscription onConnected(std::function<void()> handler) = 0;
    // One message: a line as read from the link, without its line end, bytes unchanged.
    virtual BluetoothSubscription onMessage(std::function<void(const std::string&)> handler) = 0;
    virtual BluetoothSubscription onDisconnected(std::function<void()> handler) = 0;
    virtual void unsubscribe(BluetoothSubscription subscription) = 0;
};

} // namespace platform
