#pragma once
// Doubles for the engine's tests: a hand-advanced clock, a log that keeps its lines, an in-memory
// asset folder and a picture decoder that accepts files starting with "PIC".

#include "engine/engine.h"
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

// Files by absolute path; only reading is supported.
class MemoryStorage : public platform::Storage {
public:
    std::map<std::string, std::string> files;
    int reads = 0;

    std::filesystem::path dataDir() const override { return "/data"; }
    std::filesystem::path cacheDir() const override { return "/cache"; }
    std::filesystem::path assetsDir() const override { return "/assets"; }
    bool exists(const std::filesystem::path& p) const override { return files.count(p.string()) > 0; }
    bool isDirectory(const std::filesystem::path&) const override { return false; }
    platform::Result<std::string> readText(const std::filesystem::path& p) const override
    {
        auto it = files.find(p.string());
        if (it == files.end())
            return platform::Error{"no such file " + p.string()};
        ++const_cast<MemoryStorage*>(this)->reads;
        return it->second;
    }
    platform::Result<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& p) const override
    {
        auto text = readText(p);
        if (!text)
            return text.error();
        return std::vector<std::uint8_t>(text->begin(), text->end());
    }
    platform::Result<void> writeFile(const std::filesystem::path&, std::span<const std::uint8_t>) override
    {
        return platform::Error{"read-only"};
    }
    platform::Result<void> createDirectories(const std::filesystem::path&) override { return platform::Error{"read-only"}; }
    platform::Result<void> removeAll(const std::filesystem::path&) override { return platform::Error{"read-only"}; }
    platform::Result<void> rename(const std::filesystem::path&, const std::filesystem::path&) override
    {
        return platform::Error{"read-only"};
    }
    std::vector<std::filesystem::path> list(const std::filesystem::path&) const override { return {}; }
    std::optional<std::string> setting(std::string_view) const override { return std::nullopt; }
    platform::Result<void> setSetting(std::string_view, std::string_view) override { return platform::Error{"read-only"}; }
};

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
