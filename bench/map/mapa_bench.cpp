// Free exploration on a location change: the device moves, the map follows, and the pins of 20
// installed games of 50 markers each are rebuilt (their lists read and parsed from the data folder,
// the distances taken, the pins made), then one frame lays the map out.

#include "app/app_core.h"
#include "app/manager.h"
#include "content/storage_paths.h"
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_device.h"
#include "fakes/fake_location.h"
#include "fakes/temp_folder.h"
#include "platform/stb/stb_image_decoder.h"
#include "platform/stdlib/file_storage.h"
#include "platform/tilemap/tile_map_setup.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr double kLat = 40.6405, kLng = -8.6538;

// A whole app on fake devices and a temp data folder. The members depend on those above them:
// storage needs the folder, platform needs the services and core needs platform. Keep this order,
// as it also decides the order of destruction.
struct FreeExploration {
    fakes::TempFolder folder;
    fakes::FakeClock clock;
    fakes::CapturingLog log;
    fakes::FakeDevice device;
    fakes::FakeLocation location;
    platform::stdlib::FileStorage storage{folder / "data", folder / "cache", VILMORA_SOURCE_ASSETS};
    platform::stb::StbImageDecoder images;
    platform::Platform platform{log, clock, storage, images, device};
    vilmora::AppCore core{platform};
    platform::tilemap::TileMap* map = nullptr;

    FreeExploration(int games, int markers)
    {
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "cache");
        nlohmann::json list = nlohmann::json::array();
        for (int g = 1; g <= games; ++g) {
            list.push_back({{"id", g}, {"nome_pt", "Jogo"}, {"nome_en", "Game"}, {"lg", 0}, {"lgs", {0, 1}}});
            nlohmann::json data = nlohmann::json::array();
            // The positions come from a fixed formula, so each run gets the same map: for game 1
            // the first marker is at 11 - 50 = -39 steps of 0.0004 degrees, 0.0156 degrees south
            // of the centre.
            for (int m = 0; m < markers; ++m) {
                // Spread over about 2 km around the centre, so some of each game are near.
                const double dy = ((m * 37 + g * 11) % 100 - 50) * 0.0004, dx = ((m * 53 + g * 7) % 100 - 50) * 0.0005;
                // Ids stay unique across games for up to 1000 markers each: marker 5 of game 2
                // gets 2005.
                data.push_back({{"id", g * 1000 + m}, {"questao_id", 0}, {"nome_pt", "Ponto " + std::to_string(m)},
                                {"nome_en", "Point"}, {"lat", kLat + dy}, {"lng", kLng + dx},
                                {"direcoes_pt", std::string(200, 'd')}, {"questoes", nlohmann::json::array()}});
            }
            const auto game = vilmora::paths::gameFolder(storage, g, vilmora::paths::GameKind::Public);
            std::filesystem::create_directories(game);
            (void)storage.writeText(vilmora::paths::marcadoresFile(game),
                                    nlohmann::json{{"total", markers}, {"data", data}}.dump());
        }
        (void)storage.writeText(vilmora::paths::listaJogosProntosFile(storage), nlohmann::json{{"data", list}}.dump());

        // Set before the main screen loads, whereas the map has to wait until after it, because it
        // attaches to a node found in the loaded scene.
        platform.location = &location;
        // Stops the whole process, since without the main screen there is nothing to measure.
        if (auto loaded = core.loadMainScreen(); !loaded) {
            std::fprintf(stderr, "%s\n", loaded.message().c_str());
            std::abort();
        }
        map = &platform::tilemap::attachTileMap(*core.engine.scene().find("MapaOnline"), {},
                                                {nullptr, storage, images, log});
        platform.map = map;
        // Runs one frame with the map in place before the panel is opened.
        core.engine.tick();
        core.manager()->changePanel("modolivre");
    }
};

void BM_FreeExplorationPinsPerLocationChange(benchmark::State& state)
{
    FreeExploration scene(20, 50);
    // Drives the walk north in steps of 0.00003 degrees, roughly 3 m. After step 19, at 0.00057
    // degrees, it returns to the start, so the device stays near the same markers however long the
    // benchmark runs.
    int step = 0;
    for (auto _ : state) {
        // Walking: a few metres each fix.
        scene.location.emitFix(kLat + (step % 20) * 0.00003, kLng);
        // The clock moves before the tick, so each location fix is followed by one frame of 1/60
        // s.
        scene.clock.advance(1.0 / 60);
        scene.core.engine.tick();
        ++step;
    }
    // Read after the loop, so it gives the count left by the last location change.
    state.counters["pins"] = static_cast<double>(scene.map->markerCount() - 1);
}
BENCHMARK(BM_FreeExplorationPinsPerLocationChange)->Unit(benchmark::kMillisecond);

} // namespace
