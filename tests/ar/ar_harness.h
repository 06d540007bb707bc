#pragma once
// ArHarness: the real main screen (screen harness) with the scripted AR engine delivering at the
// start of every frame and assimp loading models, plus helpers that write AR content folders into
// the data folder and report statuses.

#include "fakes/fake_ar_engine.h"
#include "platform/assimp/assimp_models.h"
#include "support/app/screen_harness.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace artest {

// Outlives the screen harness's core, whose behaviours unsubscribe from the engine as they go.
struct ArPlatformParts {
    fakes::FakeArEngine ar;
    platform::assimp::AssimpModels models;
};

class ArHarness : public ArPlatformParts, public screentest::ScreenHarness {
public:
    ArHarness()
    {
        platform.ar = &ar;
        platform.models = &models;
        engine.onFrameStart([this] { ar.update(); });
    }

    std::filesystem::path data() const { return folder / "data"; }
    void write(const std::filesystem::path& file, const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A small picture the scripted engine accepts as a marker.
    void picture(const std::filesystem::path& file) { write(file, "picture"); }
    void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        std::filesystem::create_directories(to);
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    }
    void report(const std::string& target, platform::TargetStatus status)
    {
        ASSERT_TRUE(ar.report(target, {status, platform::TargetStatusDetail::None})) << target;
        tick(2);
    }};

} // namespace artest
