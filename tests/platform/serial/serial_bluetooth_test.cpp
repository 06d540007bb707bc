// The serial-device link against a real pseudo-terminal: listed under its name, opened when picked,
// lines delivered on pump(), a hang-up reported, and reopened by a new connection. Also the desktop
// permissions' two answers.

#include "platform/desktop/desktop_permissions.h"
#include "platform/serial/serial_bluetooth.h"

#include "fakes/capturing_log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Plays the device's side of the link: the test holds the master end, and path names the slave end
// that the code under test opens as its serial device.
class Pty {
public:
    Pty()
    {
        // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        // The slave cannot be opened until grantpt() and unlockpt() have succeeded on the master.
        // A constructor cannot use gtest's fatal assertions, so a failure here ends the whole run.
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            std::abort();
        // ptsname() returns a pointer to storage that a later call may overwrite; assigning it to
        // the string takes a copy.
        path = ::ptsname(master);
    }
    ~Pty() { close(); }
    // A short write counts as a failure too. The assertion returns only from send(), so the
    // calling test carries on.
    void send(const std::string& bytes) { ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    void close()
    {
        if (master >= 0)
            ::close(master);
        // Makes a second close() do nothing. The hang-up test closes by hand and the destructor
        // closes again; without this the descriptor number, perhaps reused by then, would be
        // closed twice.
        master = -1;
    }
    int master = -1;
    std::string path;
};

// Turns every callback of the link into a line of text, so that one vector comparison checks both
// content and order. The callbacks hold a pointer to this object, so it must not move or go away
// while the link can still call them.
struct Recorder {
    std::vector<std::string> events;
    void attach(platform::BluetoothSerial& bt)
    {
        bt.onDevicesFound([this](const std::vector<platform::BluetoothDevice>& d) {
            // One event per device, so an empty list leaves no trace in events.
            for (const auto& x : d)
                events.push_back("found " + x.name + " @ " + x.address);
        });
        bt.onDeviceSelected([this](const std::string& t) { events.push_back("selected " + t); });
        bt.onConnected([this] { events.push_back("connected"); });
        bt.onMessage([this](const std::string& m) { events.push_back("message " + m); });
        bt.onDisconnected([this] { events.push_back("disconnected"); });
    }
};

// Pumps until `count` events are recorded (a pty delivers at once, but not within the same call).
void pumpFor(platform::serial::SerialBluetooth& bt, Recorder& r, std::size_t count)
{
    // Waits at most 200 times 5 ms, about a second. Running out of time is not reported here; the
    // caller's check of events shows it.
    for (int i = 0; i < 200 && r.events.size() < count; ++i) {
        bt.pump();
        if (r.events.size() < count)
            ::usleep(5000);
    }
}

TEST(SerialBluetooth, ListsOpensReadsAndReportsTheHangUp)
{
    Pty pty;
    fakes::CapturingLog log;
    platform::serial::SerialBluetooth bt(log, pty.path, "Vilmora PM 01");
    Recorder r;
    r.attach(bt);
    bt.initialise();
    EXPECT_TRUE(bt.isAdapterOn());
    bt.chooseDevice(pty.path); // nothing offered yet: ignored
    EXPECT_TRUE(r.events.empty());

    bt.connectToService("00001101-0000-1000-8000-00805F9B34FB");
    // An address that was not in the offered list is ignored, which is why the expected events
    // hold a single "selected".
    bt.chooseDevice("/dev/elsewhere");
    bt.chooseDevice(pty.path);
    ASSERT_TRUE(bt.isOpen());
    // The first write ends inside the second message. "13.5|x|" has to be kept until "15.5\n"
    // completes it as 13.5|x|15.5, and the CR of the first line must not show in its text.
    pty.send("12.5|7|20.4\r\n13.5|x|");
    pty.send("15.5\n");
    // Five events: found, selected, connected and two messages.
    pumpFor(bt, r, 5);
    EXPECT_EQ(r.events, (std::vector<std::string>{"found Vilmora PM 01 @ " + pty.path,
                                                  "selected Vilmora PM 01," + pty.path, "connected",
                                                  "message 12.5|7|20.4", "message 13.5|x|15.5"}));
    // Closing the master is what the slave side sees as a hang-up; the next pumps should add it as
    // the sixth event.
    pty.close();
    pumpFor(bt, r, 6);
    ASSERT_EQ(r.events.size(), 6u);
    EXPECT_EQ(r.events.back(), "disconnected");
    EXPECT_FALSE(bt.isOpen());
}

TEST(SerialBluetooth, WithoutANameTheDeviceIsListedUnderItsPath)
{
    fakes::CapturingLog log;
    platform::serial::SerialBluetooth bt(log, "/nonexistent/tty", "");
    Recorder r;
    r.attach(bt);
    // The device is offered without being opened first, so even a path that does not exist is
    // listed.
    bt.connectToService("x");
    bt.chooseDevice("/nonexistent/tty");
    // The choice is reported before the outcome of opening is known to the listener: "selected" is
    // there although "connected" never follows.
    EXPECT_EQ(r.events, (std::vector<std::string>{"found /nonexistent/tty @ /nonexistent/tty",
                                                  "selected /nonexistent/tty,/nonexistent/tty"}));
    EXPECT_FALSE(bt.isOpen()); // a device that cannot be opened is logged, never connected
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().level, platform::LogLevel::Warning);
}

TEST(DesktopPermissions, GrantsOrRefusesEveryRequest)
{
    using platform::Permission;
    using platform::PermissionAnswer;
    for (const auto answer : {platform::desktop::DesktopPermissions::Answer::Grant,
                              platform::desktop::DesktopPermissions::Answer::Deny}) {
        platform::desktop::DesktopPermissions permissions(answer);
        const bool grant = answer == platform::desktop::DesktopPermissions::Answer::Grant;
        // Nothing is held before it is asked for, even when the answer will be Grant.
        EXPECT_FALSE(permissions.has(Permission::FineLocation));
        std::vector<PermissionAnswer> answers;
        permissions.request({Permission::FineLocation, Permission::BluetoothConnect},
                            [&](Permission, PermissionAnswer a) { answers.push_back(a); });
        // Expects one answer per requested permission, all delivered before request() returns.
        EXPECT_EQ(answers, std::vector<PermissionAnswer>(2, grant ? PermissionAnswer::Granted : PermissionAnswer::Denied));
        EXPECT_EQ(permissions.has(Permission::FineLocation), grant);
        // A grant covers just what was requested: asking for the fine location does not bring the
        // coarse one with it.
        EXPECT_FALSE(permissions.has(Permission::CoarseLocation));
    }
}

} // namespace
