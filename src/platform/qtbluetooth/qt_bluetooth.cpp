/*
 * Finds Bluetooth devices and reads lines of text from the chosen one over an RFCOMM socket.
 * connectToService() starts the search and remembers the service; chooseDevice() then picks from
 * the devices found and opens the link. Results are reported through m_events from Qt's signals,
 * so pump() has to be called regularly for the search and the link to make progress.
 */
#include "platform/qtbluetooth/qt_bluetooth.h"

#include "platform/log.h"
#include "platform/qtcore/qt_events.h"
#include "platform/serial/line_framer.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>

namespace platform::qtbluetooth {

struct QtBluetooth::Impl {
    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> agent;
    std::unique_ptr<QBluetoothSocket> socket;
    // Runs parallel to infos: both are filled and cleared together, and chooseDevice() uses one
    // index for both.
    std::vector<BluetoothDevice> found;
    std::vector<QBluetoothDeviceInfo> infos;
    QBluetoothUuid service;
    serial::LineFramer framer;
};

QtBluetooth::QtBluetooth(Log& log) : m_log(log), m_impl(std::make_unique<Impl>()) {}

// Defined here because unique_ptr can destroy Impl only where the type is complete.
QtBluetooth::~QtBluetooth() = default;

void QtBluetooth::initialise()
{
    qtcore::ensureApplication();
    // Detaches the signal handlers rather than the link, so that destroying the old socket below
    // raises no disconnected event.
    if (m_impl->socket)
        m_impl->socket->disconnect();
    m_impl = std::make_unique<Impl>();
}

bool QtBluetooth::isAdapterOn() const
{
    qtcore::ensureApplication();
    QBluetoothLocalDevice local;
    return local.isValid() && local.hostMode() != QBluetoothLocalDevice::HostPoweredOff;
}

void QtBluetooth::connectToService(const std::string& serviceUuid)
{
    qtcore::ensureApplication();
    Impl& d = *m_impl;
    d.service = QBluetoothUuid(QString::fromStdString(serviceUuid));
    d.found.clear();
    d.infos.clear();
    // Replacing the agent also ends a search that was still running.
    d.agent = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
    QObject::connect(d.agent.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, [this](const QBluetoothDeviceInfo& info) {
        Impl& i = *m_impl;
        const std::string address = info.address().toString().toStdString();
        // A device may be reported more than once during a search; its address decides whether it
        // is new.
        for (const BluetoothDevice& known : i.found)
            if (known.address == address)
                return;
        i.found.push_back({info.name().toStdString(), address});
        i.infos.push_back(info);
        // Sends the whole list so far, not just the new device.
        m_events.devicesFound(i.found);
    });
    QObject::connect(d.agent.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, [this](QBluetoothDeviceDiscoveryAgent::Error) {
        m_log.warning("[Sensor] Bluetooth discovery failed: " + m_impl->agent->errorString().toStdString());
    });
    m_events.devicesFound({}); // the picker opens at once, empty while it looks
    d.agent->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
}

void QtBluetooth::chooseDevice(const std::string& address)
{
    Impl& d = *m_impl;
    std::size_t i = 0;
    while (i < d.found.size() && d.found[i].address != address)
        ++i;
    // An address that is not in the list is ignored, and the search goes on.
    if (i == d.found.size())
        return;
    if (d.agent)
        d.agent->stop();
    m_events.selected(d.found[i].name + "," + address);
    d.socket = std::make_unique<QBluetoothSocket>(QBluetoothServiceInfo::RfcommProtocol);
    QBluetoothSocket* socket = d.socket.get();
    QObject::connect(socket, &QBluetoothSocket::connected, [this] { m_events.connected(); });
    QObject::connect(socket, &QBluetoothSocket::disconnected, [this] { m_events.disconnected(); });
    QObject::connect(socket, &QBluetoothSocket::errorOccurred, [this, socket](QBluetoothSocket::SocketError) {
        m_log.warning("[Sensor] Bluetooth link: " + socket->errorString().toStdString());
    });
    QObject::connect(socket, &QBluetoothSocket::readyRead, [this, socket] {
        const QByteArray bytes = socket->readAll();
        // A read may end in the middle of a line, so the framer lives in Impl and keeps its state
        // between reads.
        m_impl->framer.feed({bytes.constData(), static_cast<std::size_t>(bytes.size())},
                            [this](const std::string& line) { m_events.message(line); });
    });
    // Returns at once; success or failure arrives later through the handlers above, which is why
    // they are connected first.
    socket->connectToService(d.infos[i].address(), d.service);
}

void QtBluetooth::pump()
{
    qtcore::pumpEvents();
}

} // namespace platform::qtbluetooth
