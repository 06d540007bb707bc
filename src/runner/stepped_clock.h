#pragma once
// SteppedClock: the clock of a headless run. Its frame time moves only when the runner advances it,
// by a fixed step per frame, so a script's waits cost no real time; the UTC and local readings follow
// the same time from the real moment the run began.

#include "platform/clock.h"

#include <chrono>
#include <cstdint>

namespace vilmora {

class SteppedClock : public platform::Clock {
public:
    static constexpr double kDefaultStep = 1.0 / 60.0; // seconds per frame

    explicit SteppedClock(double step = kDefaultStep,
                          std::chrono::system_clock::time_point start = std::chrono::system_clock::now());

    // Moves every reading forward by one step.
    void advance() { ++m_steps; }
    double step() const { return m_step; }
    std::uint64_t steps() const { return m_steps; }

    // Seconds since the start; counted in whole steps so long runs do not drift.
    double seconds() const override { return static_cast<double>(m_steps) * m_step; }
    std::chrono::system_clock::time_point utcNow() const override;
    platform::LocalDateTime localNow() const override;

private:
    double m_step;
    std::chrono::system_clock::time_point m_start;
    std::uint64_t m_steps = 0;
};

} // namespace vilmora
