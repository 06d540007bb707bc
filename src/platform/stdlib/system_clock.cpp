/*
 * Answers three time questions from the standard clocks, with no state of its own.
 */
#include "platform/stdlib/system_clock.h"

#include <ctime>

namespace platform::stdlib {

double SystemClock::seconds() const
{
    // Counted from an arbitrary start, so only the difference between two calls means anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point SystemClock::utcNow() const { return std::chrono::system_clock::now(); }

LocalDateTime SystemClock::localNow() const
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    if (!localtime_r(&now, &parts))
        return {};
    // tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1. A leap second,
    // 60, becomes 59.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
            parts.tm_sec > 59 ? 59 : parts.tm_sec};
}

} // namespace platform::stdlib
