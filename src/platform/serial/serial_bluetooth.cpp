/*
 * Reads a sensor's tty without blocking and turns its bytes into message events, one per line.
 * connectToService() offers the device and chooseDevice() or reconnect() opens it; from then on
 * pump() moves bytes from the descriptor through m_lines to the handlers. Handlers run inside
 * these calls and may close or reopen the link, so state is settled before an event fires and m_fd
 * is checked again after delivery.
 */
#include "platform/serial/serial_bluetooth.h"

#include "platform/log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace platform::serial {

// m_name falls back to m_device, which is declared, and so initialised, before it.
SerialBluetooth::SerialBluetooth(Log& log, std::filesystem::path device, std::string name)
    : m_log(log), m_device(std::move(device)), m_name(name.empty() ? m_device.string() : std::move(name))
{
}

SerialBluetooth::~SerialBluetooth()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void SerialBluetooth::initialise()
{
    close();
    m_offered = false;
}

void SerialBluetooth::connectToService(const std::string&)
{
    m_offered = true;
    m_events.devicesFound.fire({BluetoothDevice{m_name, m_device.string()}});
}

void SerialBluetooth::chooseDevice(const std::string& address)
{
    if (!m_offered || address != m_device.string())
        return;
    m_offered = false;
    open();
}

void SerialBluetooth::reconnect(const std::string&, const BluetoothDevice&)
{
    m_offered = false;
    open();
}

void SerialBluetooth::open()
{
    m_events.selected.fire(m_name + "," + m_device.string());
    close();
    // O_NONBLOCK lets pump() return when no bytes are waiting instead of stalling the frame;
    // O_NOCTTY keeps the device from becoming the process's controlling terminal.
    m_fd = ::open(m_device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        m_log.warning("[Sensor] cannot open " + m_device.string() + ": " + std::strerror(errno));
        m_events.disconnected.fire();
        return;
    }
    termios mode{};
    // A device that refuses terminal attributes is still read, in whatever mode it has.
    if (::tcgetattr(m_fd, &mode) == 0) {
        ::cfmakeraw(&mode);
        (void)::tcsetattr(m_fd, TCSANOW, &mode);
    }
    m_log.info("[Sensor] reading " + m_device.string());
    m_events.connected.fire();
}

void SerialBluetooth::pump()
{
    if (m_fd < 0)
        return;
    char buffer[LinePump::kBytesPorFrame];
    std::string ended;
    // With 1000 bytes still in the backlog, at most 3096 more are read in this frame.
    while (ended.empty() && m_lines.room() > 0) {
        const ssize_t n = ::read(m_fd, buffer, m_lines.room());
        if (n > 0)
            m_lines.take({buffer, static_cast<std::size_t>(n)});
        else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ended = n == 0 ? "end of data" : std::strerror(errno);
    }
    // What arrived before a hang-up is still delivered; a handler may close the link meanwhile.
    m_lines.deliver([this](const std::string& line) { m_events.message.fire(line); });
    // A handler that closed the link has ended it on purpose, so no disconnection is reported.
    if (m_fd < 0)
        return;
    if (!ended.empty())
        lose("closed: " + ended);
    else if (m_lines.flooded())
        lose("sends no line ends (" + std::to_string(LinePump::kLimiteSemFimDeLinha) + " bytes without one)");
}

void SerialBluetooth::lose(const std::string& why)
{
    m_log.warning("[Sensor] " + m_device.string() + " " + why);
    // Closed before the event fires, so a handler that reconnects at once keeps its new
    // descriptor.
    close();
    m_events.disconnected.fire();
}

void SerialBluetooth::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_lines.reset();
}

} // namespace platform::serial
