/*
 * Finds nearby devices, connects an RFCOMM socket to one of them and turns the received bytes into
 * line messages. Discovery fills a list from which a device is picked by address; picking and
 * reconnecting both end in the same socket setup. Once per pump, Qt's events are delivered first
 * and the socket is read after. The ways a link can end share one flag, so that the first is
 * reported and later ones stay silent.
 */
#include "platform/qtbluetooth/qt_bluetooth.h"

#include "platform/log.h"
#include "platform/qtcore/qt_events.h"
#include "platform/serial/line_pump.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>

namespace platform::qtbluetooth {

struct QtBluetooth::Impl {
    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> agent;
    std::unique_ptr<QBluetoothSocket> socket;
    std::vector<BluetoothDevice> found;
    std::vector<QBluetoothDeviceInfo> infos;
    // Kept from the start of discovery until a device is chosen, since the choice brings only an
    // address.
    QBluetoothUuid service;
    bool linked = false; // a connection was started and its end not yet reported
};

QtBluetooth::QtBluetooth(Log& log) : m_log(log), m_impl(std::make_unique<Impl>()) {}

QtBluetooth::~QtBluetooth() = default;

void QtBluetooth::initialise()
{
    qtcore::ensureApplication();
    // With its signals cut first, the old socket's teardown cannot reach lose() and be reported as
    // a lost link.
    if (m_impl->socket)
        m_impl->socket->disconnect();
    m_impl = std::make_unique<Impl>();
    m_lines.reset();
}

bool QtBluetooth::isAdapterOn() const
{
    qtcore::ensureApplication();
    QBluetoothLocalDevice local;
    // An adapter that is merely not discoverable still counts as on.
    return local.isValid() && local.hostMode() != QBluetoothLocalDevice::HostPoweredOff;
}

void QtBluetooth::connectToService(const std::string& serviceUuid)
{
    qtcore::ensureApplication();
    Impl& d = *m_impl;
    d.service = QBluetoothUuid(QString::fromStdString(serviceUuid));
    d.found.clear();
    d.infos.clear();
    d.agent = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
    QObject::connect(d.agent.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, [this](const QBluetoothDeviceInfo& info) {
        Impl& i = *m_impl;
        const std::string address = info.address().toString().toStdString();
        // The address identifies a device: one seen twice is listed once. Each new one fires the
        // whole list so far, so the second device found arrives as a list of two.
        for (const BluetoothDevice& known : i.found)
            if (known.address == address)
                return;
        i.found.push_back({info.name().toStdString(), address});
        i.infos.push_back(info);
        m_events.devicesFound.fire(i.found);
    });
    QObject::connect(d.agent.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, [this](QBluetoothDeviceDiscoveryAgent::Error) {
        m_log.warning("[Sensor] Bluetooth discovery failed: " + m_impl->agent->errorString().toStdString());
    });
    m_events.devicesFound.fire({}); // the picker opens at once, empty while it looks
    d.agent->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
}

void QtBluetooth::chooseDevice(const std::string& address)
{
    Impl& d = *m_impl;
    std::size_t i = 0;
    while (i < d.found.size() && d.found[i].address != address)
        ++i;
    // An address that is not in the list changes nothing: discovery goes on and a present link
    // stays up.
    if (i == d.found.size())
        return;
    if (d.agent)
        d.agent->stop();
    connectSocket(d.found[i], d.service.toString().toStdString());
}

void QtBluetooth::reconnect(const std::string& serviceUuid, const BluetoothDevice& device)
{
    qtcore::ensureApplication();
    if (m_impl->agent)
        m_impl->agent->stop();
    connectSocket(device, serviceUuid);
}

void QtBluetooth::connectSocket(const BluetoothDevice& device, const std::string& serviceUuid)
{
    Impl& d = *m_impl;
    m_events.selected.fire(device.name + "," + device.address);
    if (d.socket) {
        d.socket->disconnect(); // the old link's end is not this one's
        d.socket->abort();
    }
    m_lines.reset();
    // Set before the connection attempt, so that a failure to connect is reported too, not only
    // the end of an open link.
    d.linked = true;
    d.socket = std::make_unique<QBluetoothSocket>(QBluetoothServiceInfo::RfcommProtocol);
    QBluetoothSocket* socket = d.socket.get();
    QObject::connect(socket, &QBluetoothSocket::connected, [this] { m_events.connected.fire(); });
    QObject::connect(socket, &QBluetoothSocket::disconnected, [this] { lose("disconnected"); });
    QObject::connect(socket, &QBluetoothSocket::errorOccurred, [this, socket](QBluetoothSocket::SocketError) {
        lose(socket->errorString().toStdString());
    });
    socket->connectToService(QBluetoothAddress(QString::fromStdString(device.address)),
                             QBluetoothUuid(QString::fromStdString(serviceUuid)));
}

void QtBluetooth::pump()
{
    qtcore::pumpEvents();
    read();
}

void QtBluetooth::read()
{
    Impl& d = *m_impl;
    if (!d.socket || !d.linked || d.socket->state() != QBluetoothSocket::SocketState::ConnectedState)
        return;
    char buffer[serial::LinePump::kBytesPorFrame];
    // Ends when the pump has no room left for this frame or the socket gives nothing more (0) or
    // an error (negative).
    while (m_lines.room() > 0) {
        const qint64 n = d.socket->read(buffer, static_cast<qint64>(m_lines.room()));
        if (n <= 0)
            break;
        m_lines.take({buffer, static_cast<std::size_t>(n)});
    }
    m_lines.deliver([this](const std::string& line) { m_events.message.fire(line); });
    // A message handler may have called initialise(), which destroys the Impl that d refers to.
    // From here on the code goes through m_impl, and a fresh Impl has linked false, so this block
    // is skipped.
    if (m_impl->linked && m_lines.flooded()) {
        // Reported before the abort: linked is then already false, and a disconnect signalled by
        // the abort adds no second report.
        lose("sends no line ends");
        if (m_impl->socket)
            m_impl->socket->abort();
    }
}

void QtBluetooth::lose(const std::string& why)
{
    // A socket error followed by the disconnected signal ends here the second time, so the first
    // reason is the one logged.
    if (!m_impl->linked)
        return;
    m_impl->linked = false;
    m_log.warning("[Sensor] Bluetooth link: " + why);
    m_events.disconnected.fire();
}

} // namespace platform::qtbluetooth
