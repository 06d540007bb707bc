#pragma once
// A location service that records starts and subscriptions and delivers the fixes a test sends with
// emitFix(), at once and in order.

#include "platform/location.h"

#include <functional>
#include <optional>

namespace fakes {

class FakeLocation : public platform::Location {
public:
    bool isEnabledByUser() const override { return enabledByUser; }
    void start() override
    {
        ++starts;
        if (currentStatus == platform::LocationStatus::Stopped)
            currentStatus = startsAs;
    }
    platform::LocationStatus status() const override { return currentStatus; }
    std::optional<platform::LocationFix> lastFix() const override { return last; }
    platform::Subscription onPositionChanged(std::function<void(const platform::LocationFix&)> handler) override
    {
        return positionChanged.subscribe(std::move(handler));
    }

    // Delivers one fix to every subscriber, as the service would.
    void emitFix(double lat, double lng, double accuracy = 5.0)
    {
        platform::LocationFix fix;
        fix.lat = lat;
        fix.lng = lng;
        fix.accuracy = accuracy;
        last = fix;
        positionChanged.fire(fix);
    }

    bool enabledByUser = true;
    platform::LocationStatus startsAs = platform::LocationStatus::Running; // status after start()
    platform::LocationStatus currentStatus = platform::LocationStatus::Stopped;
    std::optional<platform::LocationFix> last;
    platform::Event<const platform::LocationFix&> positionChanged;
    int starts = 0;
};

} // namespace fakes
