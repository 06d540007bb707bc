#pragma once
// The device's location service: started on request, it reports fixes as the device moves.

#include "platform/event.h"

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

enum class LocationStatus { Stopped, Initializing, Running, Failed };

struct LocationFix {
    double lat = 0.0;      // degrees
    double lng = 0.0;      // degrees
    double altitude = 0.0; // metres
    double accuracy = 0.0; // horizontal, metres
    std::chrono::system_clock::time_point timestamp{};
};

class Location {
public:
    virtual ~Location() = default;
    // Whether the user has the device's location switched on.
    virtual bool isEnabledByUser() const = 0;
    virtual void start() = 0;
    virtual LocationStatus status() const = 0;
    virtual std::optional<LocationFix> lastFix() const = 0;
    // Called on the main thread with every new fix, while the Subscription lives.
    virtual Subscription onPositionChanged(std::function<void(const LocationFix&)> handler) = 0;
};

} // namespace platform
