#pragma once
// The location service over Qt Positioning. Its fixes come from one of three places: a recorded
// NMEA route replayed in real time (Qt's NMEA source in simulation mode, for demos on a desktop),
// the system's own source, or fixes handed in with setFix (the script command `location`, and the
// only source of a headless run). Qt objects are made on start(), after the window's application.

#include "platform/location.h"
#include "platform/log.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace platform::qtpositioning {

struct LocationOptions {
    std::optional<std::filesystem::path> nmeaFile; // replayed instead of the system's source
    bool systemSource = true;                      // false: only fixes given with setFix
};

class QtLocation : public Location {
public:
    QtLocation(Log& log, LocationOptions options);
    ~QtLocation() override;

    bool isEnabledByUser() const override { return true; }
    void start() override;
    LocationStatus status() const override { return m_status; }
    std::optional<LocationFix> lastFix() const override { return m_lastFix; }
    Subscription onPositionChanged(std::function<void(const LocationFix&)> handler) override
    {
        return m_onPositionChanged.subscribe(std::move(handler));
    }

    // A fix from outside the source (a script); it counts as a running service from then on.
    void setFix(const LocationFix& fix);
    // Delivers Qt's events in a run without a window; call once per frame.
    void pump();

private:
    struct Source;
    void fail(const std::string& why);

    Log& m_log;
    LocationOptions m_options;
    std::unique_ptr<Source> m_source;
    LocationStatus m_status = LocationStatus::Stopped;
    std::optional<LocationFix> m_lastFix;
    Event<const LocationFix&> m_onPositionChanged;
};

} // namespace platform::qtpositioning
