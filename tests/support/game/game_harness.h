#pragma once
// GameHarness: the game panel alone (tests/fixtures/game, made by tools/screens/make_screens.py from
// the same description as the main screen) with the game's behaviours and a fake shell on the
// "Manager" object, over a hand-moved clock, a capturing log and file storage in a temp folder. The
// panel's services are the real ones: the API client (over `platform.http` when a test sets one, at
// "https://api.test/"), the player record in the temp folder, the language and the game lists.

#include "content/textos.h"
#include "engine/behaviour_registry.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/screen_loader.h"
#include "engine/text.h"
#include "fakes/capturing_log.h"
#include "support/screen_driver.h"
#include "support/shipped_textos.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_device.h"
#include "fakes/fake_jogo_shell.h"
#include "fakes/fake_media.h"
#include "fakes/temp_folder.h"
#include "content/lingua_atual.h"
#include "content/save_system.h"
#include "game/game_behaviours.h"
#include "game/jogo.h"
#include "game/servicos_jogo.h"
#include "platform/platform.h"
#include "platform/stb/stb_image_decoder.h"
#include "platform/stdlib/file_storage.h"
#include "server/cliente_api.h"
#include "server/listas_jogos.h"
#include "widgets/widget_behaviours.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace gametest {

class GameHarness : public screentest::ScreenDriver<GameHarness> {
public:
    GameHarness()
        : storage(folder / "data", folder / "cache", VILMORA_TEST_FIXTURES "/game"),
          platform{log, clock, storage, images, device},
          engine(clock, log),
          resources(storage, images),
          screens(engine, resources, registry),
          api(platform),
          saves(storage, log)
    {
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "cache");
        platform.movies = &movies;
        platform.audio = &audio;
        api.setEnderecos("https://api.test/", "https://storage.test/");
        textos = testsupport::shippedTextos();
        vilmora::registerGameBehaviours(registry, platform, screens,
                                        {api, saves, lingua, listas, textos, [this] { ++resultadosEnviados; }});
        vilmora::registerWidgetBehaviours(registry, {&movies, &audio, device, log});
        registry.add<fakes::FakeJogoShell>("JogoShell");
    }

    // Loads the game panel's screen and runs one frame.
    void load()
    {
        auto loaded = screens.loadScreen("screens/jogo.json");
        ASSERT_TRUE(loaded) << loaded.message();
        tick();
        shell = node("Manager")->component<fakes::FakeJogoShell>();
        jogo = node("Jogo")->component<vilmora::Jogo>();
        ASSERT_NE(shell, nullptr);
        ASSERT_NE(jogo, nullptr);
    }


    fakes::TempFolder folder;
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    fakes::FakeDevice device;
    fakes::FakeMoviePlayer movies;
    fakes::FakeAudio audio;
    platform::stdlib::FileStorage storage;
    platform::stb::StbImageDecoder images;
    platform::Platform platform;
    engine::Engine engine;
    engine::Resources resources;
    engine::BehaviourRegistry registry;
    engine::ScreenLoader screens;
    vilmora::ClienteApi api;
    vilmora::SaveSystem saves;
    vilmora::LinguaAtual lingua;
    vilmora::ListasJogos listas;
    int resultadosEnviados = 0; // how often the panel said a stored result was sent
    vilmora::Textos textos;
    fakes::FakeJogoShell* shell = nullptr;
    vilmora::Jogo* jogo = nullptr;
};

} // namespace gametest
