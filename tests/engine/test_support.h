#pragma once
// Doubles for the engine's tests: a hand-advanced clock, a log that keeps its lines, the shared in-memory
// asset folder and a picture decoder that accepts files starting with "PIC".

#include "engine/engine.h"
#include "fakes/memory_storage.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/storage.h"

#include <map>
#include <string>
#include <vector>

namespace enginetest {

class ManualClock : public platform::Clock {
public:
    double now = 100.0;
    double seconds() const override { return now; }
    std::chrono::system_clock::time_point utcNow() const override { return {}; }
    platform::LocalDateTime localNow() const override { return {}; }
};

class LinesLog : public platform::Log {
public:
    std::vector<std::string> lines;
    void write(platform::LogLevel, std::string_view line) override { lines.emplace_back(line); }
};

using fakes::MemoryStorage;

class PicDecoder : public platform::ImageDecoder {
public:
    platform::Result<platform::DecodedImage> decode(std::span<const std::uint8_t> bytes) const override
    {
        if (bytes.size() < 3 || bytes[0] != 'P' || bytes[1] != 'I' || bytes[2] != 'C')
            return platform::Error{"not a picture"};
        return platform::DecodedImage{1, 1, {255, 255, 255, 255}};
    }
};

// An engine on a manual clock; `frame(dt)` advances the clock and ticks once.
struct EngineFixture {
    ManualClock clock;
    LinesLog log;
    engine::Engine engine{clock, log};

    void frame(double dt = 0.1)
    {
        clock.now += dt;
        engine.tick();
    }
    engine::Scene& scene() { return engine.scene(); }
};

} // namespace enginetest
