// The serial-device link against a real pseudo-terminal: listed under its name, opened when picked,
// lines delivered on pump() a bounded number a frame, a hang-up, a missing device and a stream
// without line ends reported as a lost link, and reopened by a new connection. Also the desktop
// permissions' two answers.

#include "platform/desktop/desktop_permissions.h"
#include "platform/serial/serial_bluetooth.h"

#include "fakes/capturing_log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <thread>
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

struct Recorder {
    std::vector<std::string> events;
    std::vector<platform::Subscription> subscriptions;
    void attach(platform::BluetoothSerial& bt)
    {
        subscriptions.push_back(bt.onDevicesFound([this](const std::vector<platform::BluetoothDevice>& d) {
            for (const auto& x : d)
                events.push_back("found " + x.name + " @ " + x.address);
        }));
        subscriptions.push_back(
            bt.onDeviceSelected([this](const std::string& t) { events.push_back("selected " + t); }));
        subscriptions.push_back(bt.onConnected([this] { events.push_back("connected"); }));
        subscriptions.push_back(bt.onMessage([this](const std::string& m) { events.push_back("message " + m); }));
        subscriptions.push_back(bt.onDisconnected([this] { events.push_back("disconnected"); }));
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
    bt.connectToService("x");
    bt.chooseDevice("/nonexistent/tty");
    EXPECT_EQ(r.events, (std::vector<std::string>{"found /nonexistent/tty @ /nonexistent/tty",
                                                  "selected /nonexistent/tty,/nonexistent/tty", "disconnected"}));
    EXPECT_FALSE(bt.isOpen()); // a device that cannot be opened is logged and reported, never connected
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().level, platform::LogLevel::Warning);
}

// A sensor that sends faster than the app reads: each frame takes a bounded share, the rest waits in
// the terminal, and nothing is lost or reordered.
TEST(SerialBluetooth, AFloodIsReadABoundedAmountPerFrame)
{
    Pty pty;
    fakes::CapturingLog log;
    platform::serial::SerialBluetooth bt(log, pty.path, "Vilmora SOM 1");
    std::vector<std::string> messages;
    const auto subscription = bt.onMessage([&](const std::string& m) { messages.push_back(m); });
    bt.reconnect("00001101-0000-1000-8000-00805F9B34FB", {"Vilmora SOM 1", "elsewhere"});
    ASSERT_TRUE(bt.isOpen()); // bound to its one device whatever the address
    constexpr int total = 3000;
    std::thread writer([&] {
        for (int i = 0; i < total; ++i) {
            const std::string line = std::to_string(i) + "\n";
            if (::write(pty.master, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                return;
        }
    });
    std::size_t most = 0;
    for (int frame = 0; frame < 20000 && messages.size() < total; ++frame) {
        const std::size_t before = messages.size();
        bt.pump();
        most = std::max(most, messages.size() - before);
        if (messages.size() == before)
            ::usleep(1000);
    }
    writer.join();
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i)
        ASSERT_EQ(messages[i], std::to_string(i));
    EXPECT_LE(most, platform::serial::LinePump::kLinhasPorFrame);
}

// A device that only ever sends bytes without a line end (here /dev/zero) never holds up a frame and
// is dropped as a lost link once it has sent too much.
TEST(SerialBluetooth, ADeviceWithoutLineEndsIsDropped)
{
    fakes::CapturingLog log;
    platform::serial::SerialBluetooth bt(log, "/dev/zero", "zero");
    Recorder r;
    r.attach(bt);
    bt.connectToService("x");
    bt.chooseDevice("/dev/zero");
    ASSERT_TRUE(bt.isOpen());
    int frames = 0;
    while (bt.isOpen() && frames < 1000) {
        bt.pump();
        ++frames;
    }
    EXPECT_FALSE(bt.isOpen());
    EXPECT_LE(frames, static_cast<int>(platform::serial::LinePump::kLimiteSemFimDeLinha /
                                        platform::serial::LinePump::kBytesPorFrame) + 1);
    EXPECT_EQ(r.events, (std::vector<std::string>{"found zero @ /dev/zero", "selected zero,/dev/zero", "connected",
                                                  "disconnected"}));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().text.find("sends no line ends"), std::string::npos) << log.lines.back().text;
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
