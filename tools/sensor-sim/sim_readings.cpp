/*
 * Produces the simulated messages: a bounded random walk from a starting level set by the sensor
 * kind, with deliberately broken lines mixed in. next() counts the messages and picks reading() or
 * malformed(); the generator is seeded from the options, so a run can be repeated.
 */
#include "sim_readings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace sensorsim {

std::string oneDecimal(double value)
{
    char buffer[32];
    // Tenths as an integer, so no locale or float formatting choice can change the form.
    const long tenths = std::lround(value * 10.0);
    // The sign is printed apart from the digits because -0.5 has a whole part of 0, which would
    // lose it: -5 tenths give "-", 0 and 5.
    const long whole = std::labs(tenths) / 10;
    std::snprintf(buffer, sizeof buffer, "%s%ld.%ld", tenths < 0 ? "-" : "", whole, std::labs(tenths) % 10);
    return buffer;
}

Readings::Readings(const SimOptions& options)
    : m_options(options), m_random(options.seed), m_level(options.kind == Kind::Particles ? 12.0 : 55.0)
{
}

std::string Readings::next()
{
    // Counting first makes `bad` = 3 spoil messages 3, 6 and 9. A malformed message leaves the
    // level untouched.
    ++m_sent;
    if (m_options.bad > 0 && m_sent % m_options.bad == 0)
        return malformed();
    return reading();
}

std::string Readings::reading()
{
    std::normal_distribution<double> step(0.0, m_options.kind == Kind::Particles ? 1.5 : 3.0);
    if (m_options.kind == Kind::Particles) {
        m_level = std::clamp(m_level + step(m_random), 0.0, 150.0);
        const double pm10 = m_level * 1.6 + std::abs(step(m_random));
        const int count = static_cast<int>(m_random() % 20);
        return oneDecimal(m_level) + "|" + std::to_string(count) + "|" + oneDecimal(pm10);
    }
    m_level = std::clamp(m_level + step(m_random), 20.0, 130.0);
    return oneDecimal(m_level);
}

std::string Readings::malformed()
{
    static constexpr std::array particles{"12.5|7", "abc|def|ghi", "\xff\xfe|\x80|1", "", "1.2.3|4|5.6.7"};
    static constexpr std::array noise{"65|1", "abc", "\xff\xfe", "", "1.2.3"};
    // Both tables hold five entries, so the size of one bounds the index for either.
    const int k = m_badKind++ % static_cast<int>(particles.size());
    return m_options.kind == Kind::Particles ? particles[k] : noise[k];
}

} // namespace sensorsim
