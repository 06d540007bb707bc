#pragma once
// ScreenHarness: the app core over a hand-moved clock, a capturing log, a fake device, a scripted HTTP
// client, the real zip extractor and file storage on a fresh temp folder (reads can be made to fail) (assets from the source
// tree), with helpers to tick frames, tap nodes at their centres, read texts and reach the stored
// player record.

#include "app/app_core.h"
#include "app/manager.h"
#include "content/player.h"
#include "content/save_system.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "fakes/capturing_log.h"
#include "support/screen_driver.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_device.h"
#include "fakes/fake_http.h"
#include "fakes/read_fault_storage.h"
#include "fakes/temp_folder.h"
#include "platform/libzip/libzip_zip.h"
#include "platform/platform.h"
#include "platform/stb/stb_image_decoder.h"
#include "platform/stdlib/file_storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace screentest {

class ScreenHarness : public ScreenDriver<ScreenHarness> {
public:
    ScreenHarness()
        : storage(folder / "data", folder / "cache", VILMORA_SOURCE_ASSETS),
          platform{log, clock, faults, images, device, &http, &zip},
          core(platform)
    {
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "cache");
    }

    // Loads the screen and runs the first frame, in which the launch sequence runs.
    void launch(std::map<std::string, std::string> overrides = {})
    {
        auto loaded = core.loadMainScreen(std::move(overrides));
        ASSERT_TRUE(loaded) << loaded.message();
        tick();
        manager = core.manager();
        ASSERT_NE(manager, nullptr);
    }


    vilmora::PlayerData storedPlayer()
    {
        vilmora::SaveSystem saves(storage, log);
        auto data = saves.LoadPlayer();
        return data ? *data : vilmora::PlayerData{};
    }
    void storePlayer(const vilmora::PlayerData& data)
    {
        vilmora::SaveSystem saves(storage, log);
        vilmora::Player p(saves);
        p.assign(data);
        ASSERT_TRUE(p.SavePlayer());
    }
    void installArPack()
    {
        std::filesystem::create_directories(folder / "data" / "os33arbooks");
        ASSERT_TRUE(storage.writeText(folder / "data" / "os33arbooks" / "InitialInfo.json", "{\"info\":[]}"));
    }

    fakes::TempFolder folder;
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    fakes::FakeDevice device;
    fakes::FakeHttp http; // answers nothing unless a test scripts a reply
    platform::libzip::LibzipZip zip;
    platform::stdlib::FileStorage storage;
    // What the app sees of `storage`: a test may make reading a file fail (`faults.failingReads`).
    fakes::ReadFaultStorage faults{storage};
    platform::stb::StbImageDecoder images;
    platform::Platform platform;
    vilmora::AppCore core;
    engine::Engine& engine = core.engine;
    engine::ScreenLoader& screens = core.screens;
    vilmora::AppContext& context = core.context;
    vilmora::Manager* manager = nullptr;
};

// Paths of the overlay windows' parts.
inline const std::string kWindow = "Canvas/window_panel";
inline const std::string kMsn = "Canvas/window_panel/card/msn_text";
inline const std::string kBtVoltar = "Canvas/window_panel/card/bt_voltar";
inline const std::string kLabelVoltar = "Canvas/window_panel/card/bt_voltar/label_bt_voltar";
inline const std::string kConfirm = "Canvas/window_confirm";
inline const std::string kQuestion = "Canvas/window_confirm/card/msn_confirm_text";
inline const std::string kBtV = "Canvas/window_confirm/card/bt_v";
inline const std::string kBtF = "Canvas/window_confirm/card/bt_f";
inline const std::string kLabelV = "Canvas/window_confirm/card/bt_v/label_bt_v";
inline const std::string kLabelF = "Canvas/window_confirm/card/bt_f/label_bt_f";
inline const std::string kMenu = "Canvas/menugeral_panel";

} // namespace screentest
