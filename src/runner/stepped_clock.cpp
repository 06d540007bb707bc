/*
 * Derives calendar readings from the step count: utcNow() adds seconds() to the start moment, and
 * localNow() breaks that result down in the system's time zone.
 */
#include "runner/stepped_clock.h"

#include <ctime>

namespace vilmora {

// A zero, negative or NaN step fails the test and becomes kDefaultStep.
SteppedClock::SteppedClock(double step, std::chrono::system_clock::time_point start)
    : m_step(step > 0 ? step : kDefaultStep), m_start(start)
{
}

std::chrono::system_clock::time_point SteppedClock::utcNow() const
{
    return m_start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<double>(seconds()));
}

platform::LocalDateTime SteppedClock::localNow() const
{
    const std::time_t now = std::chrono::system_clock::to_time_t(utcNow());
    std::tm parts{};
    if (!localtime_r(&now, &parts))
        return {};
    // tm counts years from 1900 and months from 0; a leap second is held at 59.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
            parts.tm_sec > 59 ? 59 : parts.tm_sec};
}

} // namespace vilmora
