/*
 * Feeds positions from a replayed NMEA file, from the system's source or from direct calls into
 * one path, setFix(), which stores the fix, marks the service running and tells the subscribers.
 * start() builds the Qt source and connects its signals to setFix() and fail(). Those signals need
 * Qt's event loop, which pump() drives when there is no window.
 */
#include "platform/qtpositioning/qt_location.h"

#include "platform/qtcore/qt_events.h"

#include <QFile>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>

#include <cmath>
#include <vector>

namespace platform::qtpositioning {

// Members are destroyed in reverse order: the position source goes first, while the file it reads
// from is still open.
struct QtLocation::Source {
    QObject context;
    std::unique_ptr<QFile> file;
    std::unique_ptr<QGeoPositionInfoSource> source;
};

namespace {

LocationFix toFix(const QGeoPositionInfo& info)
{
    LocationFix fix;
    const QGeoCoordinate c = info.coordinate();
    fix.lat = c.latitude();
    fix.lng = c.longitude();
    // Qt gives NaN as the altitude of a position that has only latitude and longitude; subscribers
    // get 0 instead.
    fix.altitude = std::isnan(c.altitude()) ? 0.0 : c.altitude();
    if (info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy))
        fix.accuracy = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
    fix.timestamp = std::chrono::system_clock::time_point(std::chrono::milliseconds(info.timestamp().toMSecsSinceEpoch()));
    return fix;
}

} // namespace

QtLocation::QtLocation(Log& log, LocationOptions options) : m_log(log), m_options(std::move(options)) {}
QtLocation::~QtLocation() = default;

void QtLocation::fail(const std::string& why)
{
    m_log.warning("[QtLocation] " + why);
    // Once a fix has arrived, a later error is only logged and the last fix stays in use. Before
    // that the status becomes Failed, which start() does not turn away, so it can be called again.
    if (m_status != LocationStatus::Running || !m_lastFix)
        m_status = LocationStatus::Failed;
}

void QtLocation::start()
{
    if (m_status == LocationStatus::Running || m_status == LocationStatus::Initializing)
        return;
    if (!m_options.nmeaFile && !m_options.systemSource) {
        // Fixes arrive through setFix only; until one does, the service waits for it.
        m_status = m_lastFix ? LocationStatus::Running : LocationStatus::Initializing;
        return;
    }
    qtcore::ensureApplication();
    // Built locally and stored in m_source only at the end, so a return on failure frees the
    // half-made source.
    auto source = std::make_unique<Source>();
    if (m_options.nmeaFile) {
        source->file = std::make_unique<QFile>(QString::fromStdString(m_options.nmeaFile->string()));
        if (!source->file->open(QIODevice::ReadOnly)) {
            fail("cannot open the NMEA route " + m_options.nmeaFile->string() + ": " +
                 source->file->errorString().toStdString());
            return;
        }
        auto nmea = std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
        nmea->setDevice(source->file.get());
        source->source = std::move(nmea);
    } else {
        source->source.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
        if (!source->source) {
            fail("no location source on this machine");
            return;
        }
    }
    QObject::connect(source->source.get(), &QGeoPositionInfoSource::positionUpdated, &source->context,
                     [this](const QGeoPositionInfo& info) {
                         if (info.isValid())
                             setFix(toFix(info));
                     });
    QObject::connect(source->source.get(), &QGeoPositionInfoSource::errorOccurred, &source->context,
                     [this](QGeoPositionInfoSource::Error error) {
                         // A timeout only means that no fix came in time; the source may still
                         // deliver one.
                         if (error != QGeoPositionInfoSource::NoError && error != QGeoPositionInfoSource::UpdateTimeoutError)
                             fail("the location source failed (Qt error " + std::to_string(static_cast<int>(error)) + ")");
                     });
    // Set before startUpdates(), because a fix or an error reported during that call sets its own
    // status, which must not be overwritten.
    m_status = LocationStatus::Initializing;
    source->source->startUpdates();
    m_source = std::move(source);
}

void QtLocation::setFix(const LocationFix& fix)
{
    // Stored before the event fires, so a handler that asks for lastFix() or status() sees the new
    // values.
    m_lastFix = fix;
    m_status = LocationStatus::Running;
    m_onPositionChanged.fire(fix);
}

void QtLocation::pump() { qtcore::pumpEvents(); }

} // namespace platform::qtpositioning
