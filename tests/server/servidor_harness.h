#pragma once
// ServidorHarness: the real main screen with a scripted HTTP client, the real libzip extractor and
// file storage on a temp folder, launched past the warning with the AR pack installed, plus helpers
// to script the catalogue and build game packages.

#include "app/app_behaviours.h"
#include "app/app_context.h"
#include "app/manager.h"
#include "content/jogodata.h"
#include "content/jogopronto.h"
#include "engine/behaviour_registry.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/screen_loader.h"
#include "engine/text.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_device.h"
#include "fakes/fake_http.h"
#include "fakes/temp_folder.h"
#include "platform/libzip/libzip_zip.h"
#include "platform/platform.h"
#include "platform/stb/stb_image_decoder.h"
#include "platform/stdlib/file_storage.h"
#include "platform/libzip/zip_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace servidortest {

inline const std::string kApi = "https://api.test/api/";
inline const std::string kStorage = "https://api.test/storage/";
inline const std::string kWindow = "Canvas/window_panel";
inline const std::string kMsn = "Canvas/window_panel/card/msn_text";
inline const std::string kBtVoltar = "Canvas/window_panel/card/bt_voltar";
inline const std::string kLabelVoltar = "Canvas/window_panel/card/bt_voltar/label_bt_voltar";
inline const std::string kConfirm = "Canvas/window_confirm";
inline const std::string kQuestion = "Canvas/window_confirm/card/msn_confirm_text";
inline const std::string kBtV = "Canvas/window_confirm/card/bt_v";
inline const std::string kJogoPanel = "Canvas/jogo_panel";
inline const std::string kLista = "Canvas/jogo_panel/panel_slide1/myScrollRect1/content/";

// A game entry with the given id, languages and size.
inline vilmora::Jogopronto jogo(int id, std::vector<int> lgs = {0, 1}, float tamanho = 2.5f)
{
    vilmora::Jogopronto j;
    j.id = id;
    j.nome_pt = "Jogo " + std::to_string(id);
    j.nome_en = "Game " + std::to_string(id);
    j.lgs = std::move(lgs);
    j.versao_n = 4;
    j.tamanhoMB = tamanho;
    return j;
}

inline std::string lista(std::vector<vilmora::Jogopronto> jogos) { return vilmora::toJson(vilmora::JogoprontoLista{std::move(jogos)}); }

// The bytes of a valid game package for `id`, with one media file.
inline std::vector<std::uint8_t> pacote(const fakes::TempFolder& folder, int id, const std::string& mediaName = "intro.txt")
{
    vilmora::Jogodata info;
    info.id = id;
    info.nome_pt = "Jogo " + std::to_string(id);
    info.nome_en = "Game " + std::to_string(id);
    info.lgs = {0, 1};
    info.tamanhoMB = 2.5f;
    const auto file = folder / ("pacote" + std::to_string(id) + ".zip");
    ziptest::writeArchive(file, {{"infojogo.json", vilmora::toJson(info)},
                                 {"marcadoresfromjogo.json", "{\"data\":[]}"},
                                 {mediaName, "media"}});
    const std::string bytes = ziptest::readFile(file);
    return {bytes.begin(), bytes.end()};
}

inline std::vector<std::uint8_t> arquivo(const fakes::TempFolder& folder, const std::vector<ziptest::Entry>& entries)
{
    const auto file = folder / "crafted.zip";
    ziptest::writeArchive(file, entries);
    const std::string bytes = ziptest::readFile(file);
    return {bytes.begin(), bytes.end()};
}

class ServidorHarness {
public:
    ServidorHarness()
        : storage(folder / "data", folder / "cache", VILMORA_SOURCE_ASSETS),
          platform{log, clock, storage, images, device},
          engine(clock, log),
          resources(storage, images),
          screens(engine, resources, registry),
          context{platform, engine, screens}
    {
        std::filesystem::create_directories(folder / "data" / "os33arbooks");
        std::filesystem::create_directories(folder / "cache");
        // An installed pack keeps the launch from asking about it.
        EXPECT_TRUE(storage.writeText(folder / "data" / "os33arbooks" / "InitialInfo.json", "{\"info\":[]}"));
        platform.http = &http;
        platform.zip = &zip;
        engine.onFrameStart([this] { http.pump(); });
        vilmora::registerAppBehaviours(registry, context);
    }

    void launch(int lg = 0)
    {
        screens.setOverrides({{"url_api_dev", kApi}, {"url_storage_dev", kStorage}, {"lg", std::to_string(lg)}});
        auto loaded = screens.loadScreen("screens/main.json");
        ASSERT_TRUE(loaded) << loaded.message();
        tick();
        manager = node("Manager")->component<vilmora::Manager>();
        ASSERT_NE(manager, nullptr);
        manager->iniPanel();
    }

    void tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            clock.advance(1.0 / 60);
            engine.tick();
        }
    }
    // Enough frames for every scripted request and the installation's pause to end.
    void settle() { tick(40); }

    engine::Node* node(const std::string& path) { return engine.scene().find(path); }
    bool shown(const std::string& path)
    {
        engine::Node* n = node(path);
        return n && n->activeInHierarchy();
    }
    std::string text(const std::string& path)
    {
        engine::Node* n = node(path);
        engine::Text* t = n ? n->component<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    // The row titles shown in one list container, in order.
    std::vector<std::string> rows(const std::string& container)
    {
        std::vector<std::string> out;
        engine::Node* list = node(kLista + container);
        if (!list)
            return out;
        for (engine::Node* row : list->children())
            if (!row->destroyRequested())
                if (engine::Node* label = row->child("label"))
                    out.push_back(label->component<engine::Text>()->text);
        return out;
    }
    std::vector<std::string> urls() const
    {
        std::vector<std::string> out;
        for (const auto& r : http.requests)
            out.push_back(r.url);
        return out;
    }
    std::filesystem::path data(const std::string& relative) const { return folder / "data" / relative; }
    std::string readData(const std::string& relative) const { return ziptest::readFile(data(relative)); }
    void writeData(const std::string& relative, const std::string& text)
    {
        std::filesystem::create_directories(data(relative).parent_path());
        ASSERT_TRUE(storage.writeText(data(relative), text));
    }

    fakes::TempFolder folder;
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    fakes::FakeDevice device;
    fakes::FakeHttp http;
    platform::libzip::LibzipZip zip;
    platform::stdlib::FileStorage storage;
    platform::stb::StbImageDecoder images;
    platform::Platform platform;
    engine::Engine engine;
    engine::Resources resources;
    engine::BehaviourRegistry registry;
    engine::ScreenLoader screens;
    vilmora::AppContext context;
    vilmora::Manager* manager = nullptr;
};

} // namespace servidortest
