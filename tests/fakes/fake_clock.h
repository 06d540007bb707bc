#pragma once
// A clock moved by hand: the monotonic reading only changes through advance(), and the UTC, real UTC
// and local readings are whatever the test set (advance() moves them all along). setUtc sets both UTC
// readings; setRealUtc only the real one, as when frames run faster than real time.

#include "platform/clock.h"

#include <chrono>
#include <cmath>

namespace fakes {

class FakeClock : public platform::Clock {
public:
    double seconds() const override { return m_seconds; }
    std::chrono::system_clock::time_point utcNow() const override { return m_utc; }
    platform::LocalDateTime localNow() const override { return m_local; }
    std::chrono::system_clock::time_point realUtcNow() const override { return m_realUtc; }

    // Moves every reading forward by `seconds` (may be fractional; negative values are a test bug).
    void advance(double seconds)
    {
        m_seconds += seconds;
        const auto step = std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(seconds));
        m_utc += step;
        m_realUtc += step;
        m_local = addSeconds(m_local, static_cast<long long>(std::floor(m_fraction + seconds)));
        m_fraction = m_fraction + seconds - std::floor(m_fraction + seconds);
    }

    void setSeconds(double seconds) { m_seconds = seconds; }
    void setUtc(std::chrono::system_clock::time_point utc)
    {
        m_utc = utc;
        m_realUtc = utc;
    }
    void setRealUtc(std::chrono::system_clock::time_point utc) { m_realUtc = utc; }
    void setLocal(platform::LocalDateTime local)
    {
        m_local = local;
        m_fraction = 0.0;
    }

private:
    // Calendar arithmetic on the proleptic Gregorian calendar, so a local time rolls over days,
    // months and years as a real one does.
    static platform::LocalDateTime addSeconds(platform::LocalDateTime t, long long delta)
    {
        using namespace std::chrono;
        const sys_days day = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                            std::chrono::day{static_cast<unsigned>(t.day)}};
        const auto stamp = day + hours{t.hour} + minutes{t.minute} + std::chrono::seconds{t.second}
            + std::chrono::seconds{delta};
        const auto newDay = floor<days>(stamp);
        const year_month_day ymd{newDay};
        const hh_mm_ss hms{stamp - newDay};
        return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(hms.hours().count()),
                static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count())};
    }

    double m_seconds = 0.0;
    double m_fraction = 0.0;
    std::chrono::system_clock::time_point m_utc{};
    std::chrono::system_clock::time_point m_realUtc{};
    platform::LocalDateTime m_local{};
};

} // namespace fakes
