// The information panels: two-page navigation, the hidden unlock, the scores.

#include "app_harness.h"

#include "app/pontuacoes.h"

namespace apptest {
namespace {

// Ends in a slash so that child paths can be added to it directly.
const std::string kCred = "Canvas/creditos_panel/";
const std::string kAdminBt = "Canvas/creditos_panel/adminbt";
const std::string kMenuAdmin = "Canvas/menugeral_panel/bt_admin";

struct Panels : ::testing::Test {
    void SetUp() override
    {
        app.installArPack();
        ASSERT_NO_FATAL_FAILURE(app.launch());
        app.tap("Canvas/aviso_panel/card/bt_avisovoltar");
    }
    AppHarness app;
};

TEST_F(Panels, CreditsBackAfterPageTwoOnlyReturnsToPageOne)
{
    app.tap("Canvas/menugeral_panel/bt_creditos");
    app.tap(kCred + "panel_slide1/myScrollRect1/content/bt_continuar");
    EXPECT_FALSE(app.shown(kCred + "panel_slide1"));
    EXPECT_TRUE(app.shown(kCred + "panel_slide2"));
    // Leaving through page 2's exit keeps the back button set to the previous page.
    app.tap(kCred + "panel_slide2/myScrollRect2/content/bt_sair");
    EXPECT_TRUE(app.shown(kMenu));
    EXPECT_FALSE(app.shown("Canvas/creditos_panel"));

    // Page 1 is showing again, yet the back button still holds the step set on page 2. The first
    // press uses up that step and the second one leaves the panel.
    app.tap("Canvas/menugeral_panel/bt_creditos");
    EXPECT_TRUE(app.shown(kCred + "panel_slide1"));
    app.tap(kCred + "header/bt_voltar");
    EXPECT_TRUE(app.shown("Canvas/creditos_panel")) << "the first back press only re-shows page 1";
    EXPECT_TRUE(app.shown(kCred + "panel_slide1"));
    app.tap(kCred + "header/bt_voltar");
    EXPECT_FALSE(app.shown("Canvas/creditos_panel"));
    EXPECT_TRUE(app.shown(kMenu));
}

TEST_F(Panels, HowToPlayPagesAndBack)
{
    const std::string c = "Canvas/comojogar_panel/";
    app.tap("Canvas/menugeral_panel/bt_comojogar");
    app.tap(c + "panel_slide1/myScrollRect1/content/bt_continuar");
    EXPECT_TRUE(app.shown(c + "panel_slide2"));
    // Here page 2 is left by the back button itself, so no step is left over: one press goes to
    // page 1, the next to the menu.
    app.tap(c + "header/bt_voltar");
    EXPECT_TRUE(app.shown(c + "panel_slide1"));
    EXPECT_FALSE(app.shown(c + "panel_slide2"));
    app.tap(c + "header/bt_voltar");
    EXPECT_TRUE(app.shown(kMenu));
}

TEST_F(Panels, UnlockAfterExactlyTheCountVibratesOnce)
{
    app.tap("Canvas/menugeral_panel/bt_creditos");
    // Seven taps are the threshold; the test below shows that six do not vibrate.
    for (int i = 0; i < 7; ++i)
        app.tap(kAdminBt);
    EXPECT_EQ(app.device.vibrations, 1);
    // Reads the button's own flag, because the menu that holds it is hidden while the credits are
    // open; shown() is used after going back.
    EXPECT_TRUE(app.node(kMenuAdmin)->activeSelf());
    app.tap(kAdminBt);
    EXPECT_EQ(app.device.vibrations, 1);
    app.tap(kCred + "header/bt_voltar");
    EXPECT_TRUE(app.shown(kMenuAdmin));
    app.tap(kMenuAdmin);
    EXPECT_TRUE(app.shown("Canvas/admin_panel"));
}

TEST_F(Panels, LeavingTheCreditsRestartsTheCount)
{
    app.tap("Canvas/menugeral_panel/bt_creditos");
    // Six taps, then one more after coming back, make seven in all. Had the count outlived the
    // panel, that last tap would have vibrated and unlocked the button.
    for (int i = 0; i < 6; ++i)
        app.tap(kAdminBt);
    app.tap(kCred + "header/bt_voltar");
    app.tap("Canvas/menugeral_panel/bt_creditos");
    app.tap(kAdminBt);
    EXPECT_EQ(app.device.vibrations, 0);
    EXPECT_FALSE(app.node(kMenuAdmin)->activeSelf());
}

TEST_F(Panels, CreditsShowTheVersion)
{
    EXPECT_EQ(app.text(kCred + "panel_slide2/myScrollRect2/content/versao"), app.device.version);
}

TEST(Tempo, HoursAndTwoDigitMinutes)
{
    // Hours are neither padded nor wrapped at a day: 6001 = 100 * 60 + 1 gives "100:01", while 5
    // minutes keep both digits as "0:05".
    static const struct {
        int minutos;
        const char* texto;
    } cases[] = {{0, "0:00"}, {5, "0:05"}, {60, "1:00"}, {125, "2:05"}, {6001, "100:01"}};
    for (const auto& c : cases)
        EXPECT_EQ(vilmora::formatTempoJogo(c.minutos), c.texto) << c.minutos;
}

TEST_F(Panels, ScoresComeFromTheStoredRecord)
{
    // Every total has a value of its own, so a figure written to the wrong label fails. The record
    // is stored before the panel is opened, as its texts are checked right after the tap.
    vilmora::PlayerData data;
    data.pontos_total = 35;
    data.pontos_ra_total = 10;
    data.resp_corretas_total = 9;
    data.resp_erradas_total = 4;
    data.tempo_minutos = 40 + 50 + 35;
    app.storePlayer(data);
    app.tap("Canvas/menugeral_panel/bt_pontuacoes");
    const std::string s = "Canvas/pontuacoes_panel/";
    EXPECT_EQ(app.text(s + "card_pontos/pontos"), "35");
    EXPECT_EQ(app.text(s + "card_pontos_ra/pontos_ra"), "10");
    EXPECT_EQ(app.text(s + "card_correta_incorreta/correta_incorreta"), "9/4");
    EXPECT_EQ(app.text(s + "card_tempo/tempo"), "2:05");
    app.tap(s + "header/bt_voltar");
    EXPECT_TRUE(app.shown(kMenu));
    EXPECT_FALSE(app.shown("Canvas/pontuacoes_panel"));
}

TEST_F(Panels, PointOfInterestSlidesOutAndComesBack)
{
    app.manager->changePanel("modolivre");
    app.manager->changePanel("info_ponto_interesse");
    engine::Node* page = app.node("Canvas/pontointeresse_panel");
    app.tap("Canvas/pontointeresse_panel/header/bt_voltar");
    // Twenty steps of 0.05 s give the slide one second to finish. The page is then parked at x =
    // 2160, still active, so being active does not mean it is in view.
    app.tick(20, 0.05);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_FLOAT_EQ(page->rect().anchoredPosition.x, 2 * 1080.0f);
    EXPECT_TRUE(app.shown("Canvas/modolivre_panel"));
    app.manager->changePanel("info_ponto_interesse");
    // No tick has run since the key, so the page must be back at 0 at once, without sliding in.
    EXPECT_FLOAT_EQ(page->rect().anchoredPosition.x, 0.0f);
}

} // namespace
} // namespace apptest
