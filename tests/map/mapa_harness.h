#pragma once
// MapaHarness: the main screen with the tile map on "MapaOnline" (no tiles unless a test gives a
// source), a scripted location service, and helpers that install public games and read the pins.

#include "content/storage_paths.h"
#include "engine/node.h"
#include "fakes/fake_location.h"
#include "platform/tilemap/tile_map_setup.h"
#include "support/app/screen_harness.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace maptest {

// Aveiro's canals; kKmPerDegree is one degree of latitude on the map's sphere.
inline constexpr platform::GeoPoint kCentro{-8.6538, 40.6405};
inline constexpr double kKmPerDegree = 6371.0 * 3.14159265358979323846 / 180.0;

inline platform::GeoPoint norteDe(platform::GeoPoint p, double km) { return {p.lng, p.lat + km / kKmPerDegree}; }

struct Marcador {
    int id = 0;
    platform::GeoPoint onde;
    std::string nome_pt;
    std::string nome_en;
    int questao_id = 0;
};

inline nlohmann::json marcadoresJson(const std::vector<Marcador>& marcadores, int total = -1)
{
    nlohmann::json data = nlohmann::json::array();
    for (const auto& m : marcadores)
        data.push_back({{"id", m.id}, {"questao_id", m.questao_id}, {"nome_pt", m.nome_pt}, {"nome_en", m.nome_en},
                        {"lat", m.onde.lat}, {"lng", m.onde.lng}, {"questoes", nlohmann::json::array()}});
    return {{"total", total < 0 ? static_cast<int>(marcadores.size()) : total}, {"total_pergs", 0}, {"data", data}};
}

// Declared before the app core, so the location service outlives the controllers subscribed to it.
struct LocationHolder {
    fakes::FakeLocation location;
};

class MapaHarness : public LocationHolder, public screentest::ScreenHarness {
public:
    // Loads the screen, puts the map on it (settings as the program's), then runs the first frame.
    void launchWithMap(platform::tilemap::TileSettings settings = {})
    {
        platform.location = &location;
        auto loaded = core.loadMainScreen({});
        ASSERT_TRUE(loaded) << loaded.message();
        engine::Node* panel = engine.scene().find("MapaOnline");
        ASSERT_TRUE(panel);
        map = &platform::tilemap::attachTileMap(*panel, settings, {nullptr, storage, images, log});
        platform.map = map;
        tick();
        manager = core.manager();
        ASSERT_NE(manager, nullptr);
    }

    // Adds a public game to listajogosprontos.json with its marker file.
    void instalaJogo(int id, const std::vector<Marcador>& marcadores, int total = -1)
    {
        jogos.push_back({{"id", id}, {"nome_pt", "Jogo " + std::to_string(id)}, {"nome_en", "Game"}, {"lg", 0},
                         {"lgs", {0, 1}}, {"versao_n", 0}, {"tamanhoMB", 1.0}});
        ASSERT_TRUE(storage.writeText(vilmora::paths::listaJogosProntosFile(storage), nlohmann::json{{"data", jogos}}.dump()));
        const auto pasta = vilmora::paths::gameFolder(storage, id, vilmora::paths::GameKind::Public);
        ASSERT_TRUE(storage.createDirectories(pasta));
        ASSERT_TRUE(storage.writeText(vilmora::paths::marcadoresFile(pasta), marcadoresJson(marcadores, total).dump()));
    }

    void moveTo(platform::GeoPoint p)
    {
        location.emitFix(p.lat, p.lng);
        tick();
    }

    // The names of the pins on the map, in order, and the label of one of them.
    std::vector<std::string> pinos()
    {
        std::vector<std::string> names;
        for (const auto& child : mapaNode()->child("pins")->children())
            if (child->name().starts_with("pin_"))
                names.push_back(child->name());
        return names;
    }
    std::string label(const std::string& pino) { return text("MapaOnline/onlinemapa/pins/" + pino); }
    engine::Node* mapaNode() { return node("MapaOnline/onlinemapa"); }

    platform::tilemap::TileMap* map = nullptr;
    nlohmann::json jogos = nlohmann::json::array();
};

} // namespace maptest
