#pragma once
// The command line of vilmora-sensor-sim.

#include <optional>
#include <string>
#include <vector>

namespace sensorsim {

enum class Kind { Particles, Noise };

struct SimOptions {
    Kind kind = Kind::Particles;
    double rate = 1.0;           // messages per second
    std::string name;            // empty: "Vilmora PM 01" or "Vilmora SOM 01" by kind
    int bad = 0;                 // every Nth message malformed; 0: none
    std::optional<long> count;   // stop after this many messages
    unsigned seed = 1;
};

struct ParsedSim {
    enum class Outcome { Run, Help, Error } outcome = Outcome::Run;
    SimOptions options;
    std::string error;
};

ParsedSim parseSimCommandLine(const std::vector<std::string>& args);
std::string simUsage();
std::string displayName(const SimOptions& options);

} // namespace sensorsim
