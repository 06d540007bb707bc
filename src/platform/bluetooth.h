#pragma once
// Bluetooth serial (RFCOMM) client: the user picks a device that offers a service, and the link then
// delivers the lines of text the device sends. Every event arrives on the main thread.
//
// Picking: connectToService() looks for devices; each time the list of candidates grows, the
// devices-found handlers get the whole list so far, and the app shows it. The user's choice goes
// back with chooseDevice(); the adapter then reports the device selected ("name,address"), opens
// the link and reports it connected. Messages follow, one per line. A connection that fails and a
// link that drops (the device hangs up, goes out of range, or sends what is no sensor's output)
// are both reported as disconnected, once per connection. A handler stays subscribed while its
// Subscription lives.

#include "platform/event.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct BluetoothDevice {
    std::string name;
    std::string address; // what chooseDevice() takes back
};

class BluetoothSerial {
public:
    virtual ~BluetoothSerial() = default;

    // Prepares the client; may be called again, each call starting from a clean state.
    virtual void initialise() = 0;
    virtual bool isAdapterOn() const = 0;
    // Starts a client connection to a device offering `serviceUuid`, chosen by the user.
    virtual void connectToService(const std::string& serviceUuid) = 0;
    // The user's pick among the devices last reported; an address not in that list is ignored.
    virtual void chooseDevice(const std::string& address) = 0;
    // Connects straight to a device picked in an earlier run, without looking for devices: reports it
    // selected, then connected, or disconnected when it is not there. An adapter bound to one device
    // connects to that one whatever the address.
    virtual void reconnect(const std::string& serviceUuid, const BluetoothDevice& device) = 0;

    virtual Subscription onDevicesFound(std::function<void(const std::vector<BluetoothDevice>&)> handler) = 0;
    // The text begins with the device's name, then a comma and further device data.
    virtual Subscription onDeviceSelected(std::function<void(const std::string&)> handler) = 0;
    virtual Subscription onConnected(std::function<void()> handler) = 0;
    // One message: a line as read from the link, without its line end, bytes unchanged.
    virtual Subscription onMessage(std::function<void(const std::string&)> handler) = 0;
    virtual Subscription onDisconnected(std::function<void()> handler) = 0;
};

} // namespace platform
