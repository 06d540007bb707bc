#pragma once
// SystemClock: the steady clock for frame time, the system clock for UTC and the local time zone.

#include "platform/clock.h"

namespace platform::stdlib {

class SystemClock : public Clock {
public:
    double seconds() const override;
    std::chrono::system_clock::time_point utcNow() const override;
    LocalDateTime localNow() const override;
};

} // namespace platform::stdlib
