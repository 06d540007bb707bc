#pragma once
// Doubles for the engine's tests: the shared hand-moved clock, capturing log and in-memory asset
// folder, and a picture decoder that accepts files starting with "PIC".

#include "engine/engine.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "fakes/memory_storage.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/storage.h"

#include <map>
#include <string>
#include <vector>

namespace enginetest {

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

// An engine on a hand-moved clock (at 100 s); `frame(dt)` advances the clock and ticks once.
struct EngineFixture {
    // Set before the engine reads it.
    fakes::FakeClock clock = [] {
        fakes::FakeClock c;
        c.setSeconds(100.0);
        return c;
    }();
    fakes::CapturingLog log;
    engine::Engine engine{clock, log};

    void frame(double dt = 0.1)
    {
        clock.advance(dt);
        engine.tick();
    }
    engine::Scene& scene() { return engine.scene(); }
};

} // namespace enginetest
