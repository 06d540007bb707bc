#pragma once
// The one source of time. The frame loop reads `seconds()` (monotonic, in seconds from an arbitrary
// origin); records and file names use the UTC and local readings, which move with the frames (a
// headless run steps them far faster than real time). Checks against the outside world, such as a
// certificate's validity, use `realUtcNow()`: the UTC wall clock, never stepped. Tests advance a fake.

#include <chrono>

namespace platform {

// A local wall-clock reading, broken down as a calendar shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..59
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
    virtual std::chrono::system_clock::time_point utcNow() const = 0;
    virtual LocalDateTime localNow() const = 0;
    // The real UTC time, whatever pace the frames keep; only a test's clock answers otherwise.
    virtual std::chrono::system_clock::time_point realUtcNow() const { return std::chrono::system_clock::now(); }
};

} // namespace platform
