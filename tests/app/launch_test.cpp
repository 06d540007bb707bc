// The launch sequence and the step after the launch warning.

#include "app_harness.h"

#include "content/jogodata.h"
#include "content/jogopronto.h"
#include "content/storage_paths.h"

namespace apptest {
namespace {

// The warning that ends every launch, and its OK button. What follows that tap depends on the
// stored player and on the installed pack, so most tests below prepare those, launch, and then tap
// it.
const std::string kAvisoPanel = "Canvas/aviso_panel";
const std::string kAvisoOk = "Canvas/aviso_panel/card/bt_avisovoltar";

TEST(Launch, FirstLaunchCreatesPlayerThenAsksForTheArPack)
{
    // Neither a player nor the pack is installed beforehand, which makes this a device's very
    // first start.
    AppHarness app;
    app.launch();
    ASSERT_TRUE(std::filesystem::exists(app.folder / "data" / "player.fun"));
    // The new file holds nothing but default values, so no step of the launch may have stored
    // anything else.
    EXPECT_EQ(app.storedPlayer(), vilmora::PlayerData{});
    EXPECT_EQ(app.manager->lg, vilmora::PT);

    // Only the warning is showing.
    EXPECT_TRUE(app.shown(kAvisoPanel));
    for (const char* p : {"menugeral_panel", "jogo_panel", "window_panel", "window_confirm", "MapaOnline"})
        EXPECT_FALSE(app.shown(std::string("Canvas/") + p)) << p;
    EXPECT_EQ(app.text("Canvas/aviso_panel/card/aviso_text"),
              "Prestem atenção à vossa volta. Não entrem em áreas perigosas enquanto jogam o Vilmora.");

    app.tap(kAvisoOk);
    EXPECT_FALSE(app.shown(kAvisoPanel));
    EXPECT_TRUE(app.shown(kMenu));
    ASSERT_TRUE(app.shown(kConfirm));
    EXPECT_EQ(app.text(kQuestion), "É necessário fazer download do conteúdo de realidade aumentada. Deseja fazê-lo? "
                                   "(tamanho de transferência - 147MB)");
    EXPECT_EQ(app.text(kLabelV), "Sim");
    EXPECT_EQ(app.text(kLabelF), "Não");

    // No only closes the window.
    app.tap(kBtF);
    EXPECT_FALSE(app.shown(kConfirm));
    EXPECT_TRUE(app.shown(kMenu));
    EXPECT_FALSE(app.shown(kWindow));
}

TEST(Launch, ArPackYesShowsTheLoadingWindow)
{
    AppHarness app;
    // The reply is queued before the tap that sends the request. As it stalls, the window can be
    // examined at 0% without the download finishing or failing meanwhile.
    app.http.replies.push(fakes::FakeHttp::Reply::stalled()); // the pack download stays in progress
    app.launch();
    app.tap(kAvisoOk);
    app.tap(kBtV);
    EXPECT_FALSE(app.shown(kConfirm));
    EXPECT_TRUE(app.shown(kWindow));
    EXPECT_EQ(app.text(kMsn), "0%");
    // No way back is offered during the download.
    EXPECT_FALSE(app.shown(kBtVoltar));
    ASSERT_EQ(app.http.requests.size(), 1u);
    EXPECT_TRUE(app.http.requests[0].url.ends_with("os33arbooks.zip"));
}

TEST(Launch, UnfinishedGameAsksToContinueAndNotAboutThePack)
{
    // The pack is missing here as well, so both questions would be due; the unfinished game comes
    // first and takes the place of the other.
    AppHarness app;
    vilmora::PlayerData data;
    data.jogoincompleto = true;
    data.pontos_total = 40;
    app.storePlayer(data);
    app.launch();
    app.tap(kAvisoOk);
    ASSERT_TRUE(app.shown(kConfirm));
    EXPECT_EQ(app.text(kQuestion), "Tem um jogo por acabar. Deseja continua-lo?");

    // No clears the flag and keeps the rest; the pack question does not follow in this launch.
    app.tap(kBtF);
    EXPECT_FALSE(app.shown(kConfirm));
    EXPECT_FALSE(app.storedPlayer().jogoincompleto);
    EXPECT_EQ(app.storedPlayer().pontos_total, 40);
}

TEST(Launch, ContinuingOpensTheGamePanel)
{
    AppHarness app;
    vilmora::PlayerData data;
    data.jogoincompleto = true;
    app.storePlayer(data);
    app.launch();
    app.tap(kAvisoOk);
    app.tap(kBtV);
    EXPECT_FALSE(app.shown(kConfirm));
    EXPECT_TRUE(app.shown("Canvas/jogo_panel"));
    EXPECT_FALSE(app.shown(kMenu));
    // The flag stays set when the game is continued, so that a later launch asks again if the game
    // is still not finished.
    EXPECT_TRUE(app.storedPlayer().jogoincompleto);
}

TEST(Launch, InstalledPackAsksNothing)
{
    AppHarness app;
    app.installArPack();
    app.launch();
    app.tap(kAvisoOk);
    EXPECT_FALSE(app.shown(kConfirm));
    EXPECT_TRUE(app.shown(kMenu));
}

TEST(Launch, StoredEnglishGivesEnglishTextsBeforeTheWarning)
{
    AppHarness app;
    vilmora::PlayerData data;
    // The stored number 1 stands for English. The texts are read before the warning is tapped,
    // because the warning itself must already be in the right language.
    data.lg = 1;
    app.storePlayer(data);
    app.launch();
    EXPECT_EQ(app.manager->lg, vilmora::EN);
    EXPECT_EQ(app.text("Canvas/aviso_panel/card/aviso_text"),
              "Pay attention to your surroundings. Don't enter dangerous areas while playing Vilmora.");
    EXPECT_EQ(app.text("Canvas/menugeral_panel/bt_novojogo/label_bt_novojogo"), "New game");
    EXPECT_EQ(app.text("Canvas/creditos_panel/header/titulo"), "Credits");
    app.tap(kAvisoOk);
    EXPECT_EQ(app.text(kQuestion), "It's necessary to download augmented reality content. Do you want to do it? "
                                   "(download size - 147MB)");
    EXPECT_EQ(app.text(kLabelV), "Yes");
}

TEST(Launch, AddressesFollowTheDeviceAndTheProductionSwitch)
{
    // A phone uses the production addresses even with the switch off; a desktop uses the
    // development ones unless the switch is on. The switch is configured as text, not as a
    // boolean.
    static const struct {
        bool mobile;
        const char* prodPrevalece;
        const char* api;
        const char* storage;
    } cases[] = {
        {false, "false", "https://dev.test/api/", "https://dev.test/storage/"},
        {false, "true", "https://prod.test/api/", "https://prod.test/storage/"},
        {true, "false", "https://prod.test/api/", "https://prod.test/storage/"},
    };
    for (const auto& c : cases) {
        // A new app for each case, with the kind of device set before launch, so that no address
        // carries over from the case before.
        AppHarness app;
        app.device.mobile = c.mobile;
        app.launch({{"url_api_dev", "https://dev.test/api/"}, {"url_storage_dev", "https://dev.test/storage/"},
                    {"url_api_producao", "https://prod.test/api/"},
                    {"url_storage_producao", "https://prod.test/storage/"}, {"prod_prevalece", c.prodPrevalece}});
        EXPECT_EQ(app.manager->Url_api(), c.api) << c.mobile << c.prodPrevalece;
        EXPECT_EQ(app.manager->Url_storage(), c.storage) << c.mobile << c.prodPrevalece;
    }
}

TEST(Launch, MapIsHiddenWithItsNoticeEmptied)
{
    AppHarness app;
    app.launch();
    EXPECT_FALSE(app.shown("Canvas/MapaOnline"));
    // Hiding concerns the node only: the manager already holds the map's script.
    EXPECT_NE(app.manager->mapaOnlinescript, nullptr);
    EXPECT_EQ(app.text("Canvas/MapaOnline/aviso"), "");
    EXPECT_FALSE(app.manager->adminmode);
    EXPECT_FALSE(app.shown("Canvas/menugeral_panel/bt_admin"));
}

} // namespace
} // namespace apptest

namespace apptest {
namespace {

// Folder name and id are separate parameters so that a test can plant a folder whose description
// belongs to another game, such as id8 with id 9.
void plantGame(AppHarness& app, const std::string& folder, int id)
{
    const auto pasta = app.folder / "data" / "jogo" / folder;
    std::filesystem::create_directories(pasta);
    vilmora::Jogodata j;
    j.id = id;
    j.nome_pt = "Jogo " + std::to_string(id);
    j.lgs = {0};
    ASSERT_TRUE(app.storage.writeText(vilmora::paths::infojogoFile(pasta), vilmora::toJson(j)));
}

// Uses EXPECT, as gtest's fatal assertions cannot be used in a function that returns a value. The
// check before the loop then keeps an unreadable list from being dereferenced; it gives an empty
// result.
std::vector<int> idsIn(AppHarness& app, const std::filesystem::path& list)
{
    std::vector<int> ids;
    const auto lida = vilmora::JogoprontoLista::CreateFromJSON(*app.storage.readText(list));
    EXPECT_TRUE(lida) << list;
    if (lida)
        for (const auto& j : lida->data)
            ids.push_back(j.id);
    return ids;
}

// A damaged list of installed games no longer locks the players out of them: it is rebuilt from the
// game folders whose description is intact, the damaged file is kept aside, and a note says so.
TEST(Launch, ADamagedListIsRebuiltFromTheIntactGameFolders)
{
    // Public and private games have separate lists and folder prefixes. Each round damages one
    // list and keeps the other intact as a control.
    static const struct {
        bool privado;
        const char* prefixo;
    } cases[] = {{false, "id"}, {true, "p_id"}};
    for (const auto& c : cases) {
        AppHarness app;
        app.installArPack();
        const std::string p = c.prefixo;
        // 5 is planted before 3, yet the rebuilt list must read 3, 5, so the order cannot come
        // from the order of creation. Folder 8 is dropped for its mismatched id, 6 for lacking a
        // description and 4 for its prefix.
        plantGame(app, p + "5", 5);
        plantGame(app, p + "3", 3);
        plantGame(app, p + "8", 9); // describes another game
        std::filesystem::create_directories(app.folder / "data" / "jogo" / (p + "6")); // no description
        plantGame(app, c.privado ? "id4" : "p_id4", 4); // the other kind's
        const auto lista = c.privado ? vilmora::paths::listaJogosPrivadosFile(app.storage)
                                     : vilmora::paths::listaJogosProntosFile(app.storage);
        const auto outra = c.privado ? vilmora::paths::listaJogosProntosFile(app.storage)
                                     : vilmora::paths::listaJogosPrivadosFile(app.storage);
        ASSERT_TRUE(app.storage.writeText(outra, R"({"data":[{"id":4}],"total":1})"));
        // Cut off in the middle of the first entry. It mentions only game 3, so finding 5 in the
        // result proves that the folders were read.
        ASSERT_TRUE(app.storage.writeText(lista, R"({"data":[{"id":3,"nome_pt":)"));

        app.launch();
        EXPECT_EQ(idsIn(app, lista), (std::vector<int>{3, 5})) << p;
        auto guardada = lista;
        // += extends the file name itself, whereas /= would have made .bad an entry inside a
        // folder.
        guardada += ".bad";
        EXPECT_EQ(app.storage.readText(guardada).value(), R"({"data":[{"id":3,"nome_pt":)") << p;
        EXPECT_EQ(idsIn(app, outra), (std::vector<int>{4})) << p;
        EXPECT_TRUE(std::filesystem::exists(app.folder / "data" / "jogo" / (c.privado ? "id4" : "p_id4"))) << p;
        ASSERT_TRUE(app.shown(kWindow)) << p;
        EXPECT_EQ(app.text(kMsn), "A lista de jogos estava danificada e foi refeita com os jogos instalados.") << p;
        app.tap(kBtVoltar);
        EXPECT_FALSE(app.shown(kWindow)) << p;
        // The note lies over the launch warning, which is still waiting when the note is closed.
        EXPECT_TRUE(app.shown(kAvisoPanel)) << p;
    }
}

// Temporary files of killed writes and game folders of installs killed before their list entry are
// gone after the next launch; folders a list names, other files, and everything under a list that
// cannot be read stay.
TEST(Launch, LeftoversOfKilledWritesAndInstallsAreSwept)
{
    AppHarness app;
    app.installArPack();
    const auto data = app.folder / "data";
    std::filesystem::create_directories(data / "historial");
    std::filesystem::create_directories(data / "sensordata");
    // A temporary file has a leading dot and .tmp- with a suffix after the target's name. There is
    // one in each place that must be swept: the data folder, both record folders and the cache.
    const std::filesystem::path sobras[] = {data / ".player.fun.tmp-a1B2c3", data / "historial" / ".202405071405.json.tmp-Zz9",
                                            data / "sensordata" / ".202405071405.json.tmp-000001",
                                            app.folder / "cache" / ".x.json.tmp-q"};
    for (const auto& f : sobras)
        ASSERT_TRUE(app.storage.writeText(f, "torn"));
    // A real result with the same stamp as one of the temporary files, to show that the sweep goes
    // by the full pattern.
    ASSERT_TRUE(app.storage.writeText(data / "historial" / "202405071405.json", "{}"));
    plantGame(app, "id3", 3);
    plantGame(app, "id9", 9);   // installed, never listed
    plantGame(app, "p_id2", 2); // the private list is unreadable: kept
    ASSERT_TRUE(app.storage.writeText(vilmora::paths::listaJogosProntosFile(app.storage), R"({"data":[{"id":3}],"total":1})"));
    ASSERT_TRUE(app.storage.writeText(vilmora::paths::listaJogosPrivadosFile(app.storage), R"({"data":[]})"));
    // The file itself is valid and empty, and read as such it would make p_id2 an unlisted folder
    // to be removed. The failing read leaves its content unknown, so nothing that it might name
    // may be deleted.
    app.faults.failingReads[vilmora::paths::listaJogosPrivadosFile(app.storage).string()] = "Input/output error";

    app.launch();
    for (const auto& f : sobras)
        EXPECT_FALSE(std::filesystem::exists(f)) << f;
    EXPECT_TRUE(std::filesystem::exists(data / "historial" / "202405071405.json"));
    EXPECT_TRUE(std::filesystem::exists(data / "jogo" / "id3"));
    EXPECT_FALSE(std::filesystem::exists(data / "jogo" / "id9"));
    EXPECT_TRUE(std::filesystem::exists(data / "jogo" / "p_id2"));
    // A failed read is not a damaged list: no rebuild takes place and no note appears.
    EXPECT_FALSE(app.shown(kWindow));
}

} // namespace
} // namespace apptest
