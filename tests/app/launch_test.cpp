// The launch sequence and the step after the launch warning.

#include "app_harness.h"

namespace apptest {
namespace {

const std::string kAvisoPanel = "Canvas/aviso_panel";
const std::string kAvisoOk = "Canvas/aviso_panel/card/bt_avisovoltar";

// Each test here creates its own harness and prepares storage, device and replies before launch,
// because the launch reads them. A shared fixture that launched in SetUp would come too early.
TEST(Launch, FirstLaunchCreatesPlayerThenAsksForTheArPack)
{
    AppHarness app;
    app.launch();
    ASSERT_TRUE(std::filesystem::exists(app.folder / "data" / "player.fun"));
    // The new file holds exactly the default values, which includes Portuguese as the language.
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
    // An ASSERT, since the label checks and the tap below mean nothing without the question on
    // screen.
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
    app.http.replies.push(fakes::FakeHttp::Reply::stalled()); // the pack download stays in progress
    app.launch();
    app.tap(kAvisoOk);
    app.tap(kBtV);
    EXPECT_FALSE(app.shown(kConfirm));
    EXPECT_TRUE(app.shown(kWindow));
    // The download has begun but no data has arrived, so the progress stands at 0% and there is no
    // button to leave.
    EXPECT_EQ(app.text(kMsn), "0%");
    EXPECT_FALSE(app.shown(kBtVoltar));
    ASSERT_EQ(app.http.requests.size(), 1u);
    // Only the end of the address is checked, because the part before it depends on the configured
    // server.
    EXPECT_TRUE(app.http.requests[0].url.ends_with("os33arbooks.zip"));
}

TEST(Launch, UnfinishedGameAsksToContinueAndNotAboutThePack)
{
    AppHarness app;
    vilmora::PlayerData data;
    // No pack is installed here either, so both questions would apply. The unfinished game is
    // asked about first and replaces the other one.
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
    // The score of 40 shows that the stored player was updated and not replaced by a new one.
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
    // Continuing leaves the flag set, so a game that is broken off again is still offered at the
    // next launch.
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
    data.lg = 1;
    app.storePlayer(data);
    app.launch();
    // The language is taken from the stored player during the launch, so the checks that follow
    // read English before anything has been tapped.
    EXPECT_EQ(app.manager->lg, vilmora::EN);
    EXPECT_EQ(app.text("Canvas/aviso_panel/card/aviso_text"),
              "Pay attention to your surroundings. Don't enter dangerous areas while playing Vilmora.");
    EXPECT_EQ(app.text("Canvas/menugeral_panel/bt_novojogo/label_bt_novojogo"), "New game");
    EXPECT_EQ(app.text("Canvas/creditos_panel/header/titulo"), "Credits");
    app.tap(kAvisoOk);
    // A question built later, after the tap, must use the stored language too.
    EXPECT_EQ(app.text(kQuestion), "It's necessary to download augmented reality content. Do you want to do it? "
                                   "(download size - 147MB)");
    EXPECT_EQ(app.text(kLabelV), "Yes");
}

TEST(Launch, AddressesFollowTheDeviceAndTheProductionSwitch)
{
    // A desktop uses the development addresses unless prod_prevalece is true. A mobile device uses
    // production even with the switch at false, as the third row shows.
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
        // A new harness for each case, because the device type and settings have to be in place at
        // launch.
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
    // The map's node is hidden but its script must already be linked, so that other code can reach
    // it before the map is first shown.
    EXPECT_FALSE(app.shown("Canvas/MapaOnline"));
    EXPECT_NE(app.manager->mapaOnlinescript, nullptr);
    EXPECT_EQ(app.text("Canvas/MapaOnline/aviso"), "");
    // A normal launch leaves the admin mode off and its menu button hidden.
    EXPECT_FALSE(app.manager->adminmode);
    EXPECT_FALSE(app.shown("Canvas/menugeral_panel/bt_admin"));
}

} // namespace
} // namespace apptest
