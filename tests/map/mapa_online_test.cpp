/*
 * Checks which pins stand on the map for a given place, mode and language, and how the view
 * follows the device. Points come in two ways: free exploration reads the installed public games,
 * while a game's map reads the manager's marker list. A fix, a mode change or opening the map then
 * builds the pins, and the tests read back node names, labels, the notice, the centre and the
 * zoom. launchWithMap has to run first, because it sets the manager and the map that the other
 * helpers use. The last test gives a Mapa component a tile map of its own.
 */
#include "game/jogo.h"
#include "map/mapa.h"
#include "map/mapa_online.h"

#include "engine/image.h"
#include "engine/text.h"
#include "map/mapa_harness.h"

#include <fstream>

namespace maptest {
namespace {

using vilmora::EN;
using vilmora::PT;

// There is no SetUp: tests launch for themselves, so that one can pass its own tile settings and
// another can build a harness for each case.
struct MapaOnlineTest : ::testing::Test {
    MapaHarness h;
    // Looked up at each call, and valid only after the launch has set the manager.
    vilmora::MapaOnline* mapa() { return h.manager->mapaOnlinescript; }
    // The language goes first and the fix last: the fix at kCentro moves the centre and rebuilds
    // the pins, so they come out in the language just chosen.
    void modoLivre(vilmora::Linguas lg = PT)
    {
        h.manager->changeLg(lg);
        h.manager->changePanel("modolivre");
        h.moveTo(kCentro);
    }
};

// The distances bound the limit without stating it: 0.4 km is in, 0.6 km is out. norteDe turns
// kilometres into latitude at about 111.19 km a degree, so 0.4 km is about 0.0036 degrees.
TEST_F(MapaOnlineTest, FreeExplorationPinsTheInstalledGamesPointsNearTheCentre)
{
    static const struct {
        const char* caso;
        std::vector<std::vector<Marcador>> jogos;
        vilmora::Linguas lg;
        std::vector<std::string> pinos; // in order
        std::string label;              // of the first pin
    } cases[] = {
        {"400 m north is pinned, 600 m is not",
         {{{1, norteDe(kCentro, 0.4), "Norte", "North"}, {2, norteDe(kCentro, 0.6), "Longe", "Far"}}},
         PT, {"pin_1"}, "Norte"},
        {"the same id in two games is one pin",
         {{{7, kCentro, "Canal Central", "Central Canal"}}, {{7, kCentro, "Canal Central", "Central Canal"}}},
         PT, {"pin_7"}, "Canal Central"},
        {"an id too far in one game is pinned from a later game that has it near",
         {{{7, norteDe(kCentro, 2.0), "Longe", "Far"}}, {{7, kCentro, "Perto", "Near"}}},
         PT, {"pin_7"}, "Perto"},
        {"in English the pins are labelled with nome_en",
         {{{3, kCentro, "Mercado do Peixe", "Fish market"}, {4, norteDe(kCentro, 0.1), "Sé", "Cathedral"}}},
         EN, {"pin_3", "pin_4"}, "Fish market"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        // Installed games pile up in a harness's list and storage, so a shared one would carry
        // pins from one case into the next. The fixture's own h is not launched here.
        MapaHarness harness;
        harness.launchWithMap();
        // The games get the ids 1, 2 and so on in the order of the case, which is also their order
        // in the list file; the case with a later game rests on that.
        for (std::size_t i = 0; i < c.jogos.size(); ++i)
            harness.instalaJogo(static_cast<int>(i + 1), c.jogos[i]);
        harness.manager->changeLg(c.lg);
        harness.manager->changePanel("modolivre");
        harness.moveTo(kCentro);
        EXPECT_EQ(harness.pinos(), c.pinos);
        // front() needs at least one expected pin, so a case without pins cannot go in this table.
        EXPECT_EQ(harness.label(c.pinos.front()), c.label);
        EXPECT_EQ(harness.text("MapaOnline/aviso"), "");
    }
}

TEST_F(MapaOnlineTest, WithoutInstalledGamesTheNoticeSaysSoInTheLanguage)
{
    h.launchWithMap();
    modoLivre(PT);
    EXPECT_EQ(h.text("MapaOnline/aviso"), "Não tem nenhum jogo descarregado.");
    EXPECT_TRUE(h.pinos().empty());
    modoLivre(EN);
    EXPECT_EQ(h.text("MapaOnline/aviso"), "There's no downloaded game.");

    // Once a game is there, the next rebuild pins it and empties the notice.
    h.instalaJogo(1, {{5, kCentro, "Estação", "Station"}});
    // The same place as before is enough, since it is the fix that rebuilds the pins and not the
    // distance moved.
    h.moveTo(kCentro);
    EXPECT_EQ(h.pinos(), std::vector<std::string>{"pin_5"});
    EXPECT_EQ(h.text("MapaOnline/aviso"), "");
}

TEST_F(MapaOnlineTest, EachFixMovesTheCentreAndThePlayerAndRebuildsThePinsAroundIt)
{
    h.launchWithMap();
    // The points are 1 km apart, beyond the free-exploration limit, so from either one only that
    // one is pinned.
    h.instalaJogo(1, {{1, kCentro, "Aqui", "Here"}, {2, norteDe(kCentro, 1.0), "Mais a norte", "Further north"}});
    // Neither launching nor installing a game may start the service.
    EXPECT_EQ(h.location.starts, 0);
    modoLivre();
    EXPECT_EQ(h.location.starts, 1) << "showing the map starts the location service";
    EXPECT_EQ(h.pinos(), std::vector<std::string>{"pin_1"});
    engine::Node* player = h.node("MapaOnline/onlinemapa/pins/Player");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->component<engine::Text>()->text, "Player");

    const platform::GeoPoint norte = norteDe(kCentro, 1.0);
    h.moveTo(norte);
    EXPECT_EQ(h.pinos(), std::vector<std::string>{"pin_2"}) << "chosen around the new fix, not the old centre";
    EXPECT_DOUBLE_EQ(h.map->centre().lat, norte.lat);
    EXPECT_DOUBLE_EQ(mapa()->marker_eu->position().lat, norte.lat);
    // Compares the pointer, so a marker removed and made again under the same name would fail. It
    // sits among the pins, but pinos() leaves it out for lacking the "pin_" prefix.
    EXPECT_EQ(h.node("MapaOnline/onlinemapa/pins/Player"), player) << "the own marker is never removed";
}

// The language is English, yet the label must be nome_pt. Point 12, at 5 km, shows that the
// distance limit of free exploration does not hold here, and point 13 is left out because its
// questao_id is 5 and not 0.
TEST_F(MapaOnlineTest, InAGameEveryPointWithoutAQuestionIsPinnedInPortuguese)
{
    h.launchWithMap();
    h.manager->changeLg(EN);
    h.manager->Lista_marcadores() = vilmora::Marcadorlista::CreateFromJSON(marcadoresJson({
        {11, kCentro, "Estação", "Station", 0},
        {12, norteDe(kCentro, 5.0), "Longe", "Far", 0},
        {13, kCentro, "Com questão", "With a question", 5},
    }, 5).dump()).value(); // a total past the list's end stops at its end
    h.manager->changePanel("modolivre");
    // Capitals make no difference, and an unknown mode such as "outro" gives the same pins as
    // "emjogo".
    for (const char* modo : {"emjogo", "EMJOGO", "outro"}) {
        SCOPED_TRACE(modo);
        mapa()->mudaModo(modo);
        h.tick();
        EXPECT_EQ(h.pinos(), (std::vector<std::string>{"pin_11", "pin_12"}));
        EXPECT_EQ(h.label("pin_11"), "Estação");
        EXPECT_EQ(h.text("MapaOnline/aviso"), "");
    }
    // The mode is kept in lower case and changes at once, without a tick.
    mapa()->mudaModo("LIVRE");
    EXPECT_EQ(mapa()->Modo(), "livre");
}

TEST_F(MapaOnlineTest, TheGamesMapButtonShowsTheGamesPinsAndClosesAgain)
{
    h.launchWithMap();
    h.manager->Lista_marcadores() = vilmora::Marcadorlista::CreateFromJSON(
        marcadoresJson({{21, kCentro, "Canal", "Canal"}}).dump()).value();
    h.manager->jogo->goto_mapa();
    h.tick();
    EXPECT_TRUE(h.manager->jogo->panel_mapa->activeSelf());
    EXPECT_TRUE(h.node("MapaOnline")->activeSelf());
    EXPECT_EQ(mapa()->Modo(), "emjogo");
    EXPECT_EQ(h.pinos(), std::vector<std::string>{"pin_21"});
    h.manager->jogo->goto_mapa();
    // goto_mapa is a toggle, so the second call closes the map. A node that is not found counts as
    // closed too.
    EXPECT_FALSE(h.node("MapaOnline") && h.node("MapaOnline")->activeSelf());
}

TEST_F(MapaOnlineTest, AGamesMapOpensOnTheDeviceAndTheTargetTogether)
{
    h.launchWithMap();
    const platform::GeoPoint alvo = norteDe(kCentro, 3.0);
    h.manager->Lista_marcadores() = vilmora::Marcadorlista::CreateFromJSON(
        marcadoresJson({{21, kCentro, "Canal", "Canal"}, {22, alvo, "Salinas", "Salinas"}}).dump()).value();
    // The index counts from 0, so 1 makes point 22, at alvo, the target.
    h.manager->jogo->index_marcador = 1;
    // Tells whether a point falls strictly inside the map's rectangle on the canvas. The edge
    // where y is smallest is moved in by half of kFrameMargin, so a point squeezed against it
    // counts as out of view.
    const auto emVista = [&](platform::GeoPoint p) {
        const engine::Rect r = h.mapaNode()->canvasRect();
        const glm::vec2 q = h.map->canvasPointOf(p);
        return q.x > r.x && q.x < r.x + r.width && q.y > r.y + platform::tilemap::TileMap::kFrameMargin / 2 &&
               q.y < r.y + r.height;
    };

    // Without a fix, the target alone, at the usual zoom.
    h.manager->jogo->goto_mapa();
    h.tick();
    // A millionth of a degree of latitude is about 11 cm.
    EXPECT_NEAR(h.map->centre().lat, alvo.lat, 1e-6);
    EXPECT_DOUBLE_EQ(h.map->zoom(), platform::tilemap::TileMap::kDefaultZoom);

    // The first fix brings the device into the same view: 3 km apart needs a wider zoom.
    h.moveTo(norteDe(kCentro, -0.5));
    EXPECT_TRUE(emVista(alvo));
    EXPECT_TRUE(emVista(norteDe(kCentro, -0.5)));
    // The device at -0.5 km and the target at +3 km span 3.5 km, and a smaller zoom shows more
    // ground.
    EXPECT_LT(h.map->zoom(), platform::tilemap::TileMap::kDefaultZoom);
    const double zoom = h.map->zoom();

    // Opened again with the device already known: both at once, as the closest zoom that holds them.
    h.manager->jogo->goto_mapa();
    // The call above closed the open map; this one opens it again.
    h.manager->jogo->goto_mapa();
    h.tick();
    EXPECT_TRUE(emVista(alvo));
    EXPECT_NEAR(h.map->zoom(), zoom, 1e-9);

    // As the device walks, both stay in view; once the view is panned by hand, it stays where it is.
    const platform::GeoPoint longe = norteDe(kCentro, -2.0);
    // The span grows to 5 km, from -2 to +3, so the view has to be fitted again and not merely
    // moved.
    h.moveTo(longe);
    EXPECT_TRUE(emVista(alvo));
    EXPECT_TRUE(emVista(longe));
    // Stands for panning by hand. The fix that follows, 4 km south, must then leave the centre at
    // kCentro.
    h.map->setCentre(kCentro);
    h.moveTo(norteDe(kCentro, -4.0));
    EXPECT_NEAR(h.map->centre().lat, kCentro.lat, 1e-9);
    // Free exploration follows the device again.
    mapa()->mudaModo("livre");
    // Changing the mode is enough to follow again; no new fix or tick is needed.
    EXPECT_TRUE(h.map->following());
}

TEST_F(MapaOnlineTest, ATappedPinsCardHidesUnderTheInterface)
{
    h.launchWithMap();
    h.manager->Lista_marcadores() = vilmora::Marcadorlista::CreateFromJSON(
        marcadoresJson({{21, kCentro, "Canal", "Canal"}}).dump()).value();
    h.manager->iniPanel(); // past the opening warning, which lies over everything
    h.manager->jogo->goto_mapa();
    h.tick();
    h.tap("MapaOnline/onlinemapa/pins/pin_21/icon");
    const std::string cartao = "MapaOnline/onlinemapa/cartao_pino";
    ASSERT_EQ(h.map->selectedMarker(), "pin_21");
    ASSERT_TRUE(h.shown(cartao));
    EXPECT_EQ(h.text(cartao + "/texto"), "Canal");

    // A panel drawn over the map, where the card would stand, keeps it hidden.
    engine::Node* por_cima = h.node("Canvas")->createChild("por_cima");
    // Fills the whole Canvas, so it covers the card wherever the card stands.
    por_cima->rect().stretchToParent();
    por_cima->addComponent<engine::Image>();
    h.tick(2);
    EXPECT_FALSE(h.shown(cartao));
    por_cima->destroy();
    h.tick(2);
    // The pin was never deselected, so the card comes back without another tap.
    EXPECT_TRUE(h.shown(cartao));
}

TEST_F(MapaOnlineTest, ACorruptMapFileIsAClearMessageAndAPlainBackgroundWithThePins)
{
    const auto ficheiro = h.folder / "estragado.mbtiles";
    // The file exists and can be read, so it is the content that gets refused and not a missing
    // path. It is written before the launch, which is when the settings are handed over.
    std::ofstream(ficheiro) << "this is not a database, only text long enough to fill a header...........";
    platform::tilemap::TileSettings settings;
    settings.mbtilesFile = ficheiro;
    h.launchWithMap(settings);
    h.instalaJogo(1, {{1, kCentro, "Aqui", "Here"}});
    modoLivre();
    h.tick(2);
    engine::Node* aviso = h.mapaNode()->child("map_notice");
    ASSERT_TRUE(aviso);
    EXPECT_TRUE(aviso->activeSelf());
    // Looks for one phrase only, leaving the rest of the message free to change.
    EXPECT_NE(aviso->component<engine::Text>()->text.find("is not an MBTiles file"), std::string::npos);
    EXPECT_TRUE(h.mapaNode()->child("tiles")->children().empty());
    EXPECT_EQ(h.pinos(), std::vector<std::string>{"pin_1"});
}

TEST_F(MapaOnlineTest, AMissingOrBrokenMarkerFileSkipsThatGameOnly)
{
    h.launchWithMap();
    h.instalaJogo(1, {{1, kCentro, "Um", "One"}});
    h.instalaJogo(2, {{2, kCentro, "Dois", "Two"}});
    const auto pasta = vilmora::paths::gameFolder(h.storage, 1, vilmora::paths::GameKind::Public);
    // Overwrites the marker file after the install, so game 1 is still listed and its file still
    // gets read. It comes first in the list, which shows that its failure does not stop game 2.
    ASSERT_TRUE(h.storage.writeText(vilmora::paths::marcadoresFile(pasta), "{not json"));
    modoLivre();
    EXPECT_EQ(h.pinos(), std::vector<std::string>{"pin_2"});
    EXPECT_TRUE(h.log.containsPart("[MapaOnline] " + vilmora::paths::marcadoresFile(pasta).string() + ": "));
}

} // namespace
} // namespace maptest

namespace maptest {
namespace {

TEST(Mapa, ItsPlayerMarkerFollowsTheLocationAndNothingElse)
{
    MapaHarness h;
    h.launchWithMap();
    // A map of its own: the free-exploration map removes every marker but its own on each fix.
    engine::Node* n = h.engine.scene().createNode("Mapa");
    n->rect().stretchToParent();
    // A copy, so giving it another map leaves the harness's platform as it was. The copy still
    // points at the same location service, which is why h.moveTo reaches this Mapa as well.
    platform::Platform proprio = h.platform;
    auto* mapaProprio = &platform::tilemap::attachTileMap(*n, {}, {nullptr, h.storage, h.images, h.log});
    proprio.map = mapaProprio;
    auto& mapa = n->addComponent<vilmora::Mapa>(proprio);
    h.tick();
    ASSERT_TRUE(mapa.playerMarker);
    EXPECT_EQ(mapa.playerMarker->label(), "Player");
    h.moveTo(norteDe(kCentro, 0.2));
    EXPECT_DOUBLE_EQ(mapa.playerMarker->position().lat, norteDe(kCentro, 0.2).lat);
    // The one marker counted is the player's own.
    EXPECT_EQ(mapaProprio->markerCount(), 1u) << "no pins";
}

} // namespace
} // namespace maptest
