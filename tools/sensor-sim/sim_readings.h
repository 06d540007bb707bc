#pragma once
// The messages the simulator sends: readings that drift like a sensor carried through a city, with
// every Nth message malformed when asked.

#include "sim_options.h"

#include <random>
#include <string>

namespace sensorsim {

class Readings {
public:
    explicit Readings(const SimOptions& options);
    // The next message, without its line end.
    std::string next();

private:
    std::string reading();
    std::string malformed();

    SimOptions m_options;
    std::mt19937 m_random;
    double m_level;
    long m_sent = 0;
    int m_badKind = 0;
};

// `value` with exactly one decimal and "." as decimal point.
std::string oneDecimal(double value);

} // namespace sensorsim
