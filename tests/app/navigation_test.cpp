// Navigation by key, and the two ways into the AR panel.

#include "app_harness.h"

#include "content/marcadores.h"
#include "engine/input_field.h"
#include "game/jogo.h"

namespace apptest {
namespace {

// Launched, warning dismissed, pack installed: the main menu alone is showing.
struct AtMenu : ::testing::Test {
    // A fatal assertion ends only the function it stands in, so the wrapper is what stops SetUp
    // when launch fails. GoogleTest then skips the test body, and no test runs on a half-started
    // app.
    void SetUp() override
    {
        app.installArPack();
        ASSERT_NO_FATAL_FAILURE(app.launch());
        app.tap("Canvas/aviso_panel/card/bt_avisovoltar");
        ASSERT_TRUE(app.shown(kMenu));
    }
    AppHarness app;
};

TEST_F(AtMenu, UnknownKeysAndArCenaChangeNothing)
{
    // Keys match exactly: "Novojg" and "novojg " differ from the working "novojg" only by case or
    // a trailing space. "ar_cena" is part of a panel's name, but no key.
    for (const char* key : {"ar_cena", "", "Novojg", "novojg ", "pt", "en", "jogo"}) {
        // Taken anew for each key, so a failure points at the key that caused it and not at an
        // earlier one.
        const std::string before = app.dump();
        app.manager->changePanel(key);
        app.tick();
        EXPECT_EQ(app.dump(), before) << '"' << key << '"';
    }
}

TEST_F(AtMenu, PanelKeysShowTheirPanelAndHideTheMenu)
{
    // Keep "modolivre" last, because the map check after the loop looks at the state the last case
    // leaves behind.
    static const struct {
        const char* key;
        const char* panel;
    } cases[] = {{"comojogar", "comojogar_panel"},
                 {"creditos", "creditos_panel"},
                 {"pontuacoes", "pontuacoes_panel"},
                 {"info_ponto_interesse", "pontointeresse_panel"},
                 {"modolivre", "modolivre_panel"}};
    for (const auto& c : cases) {
        app.manager->iniPanel();
        app.manager->changePanel(c.key);
        EXPECT_TRUE(app.shown(std::string("Canvas/") + c.panel)) << c.key;
        EXPECT_FALSE(app.shown(kMenu)) << c.key;
    }
    // Free exploration also shows the map.
    EXPECT_TRUE(app.shown("Canvas/MapaOnline"));
}

TEST_F(AtMenu, AdminKeepsTheMenuShownUnderneath)
{
    // Unlike the keys in the table above, this one must not hide the menu.
    app.manager->changePanel("admin");
    EXPECT_TRUE(app.shown("Canvas/admin_panel"));
    EXPECT_TRUE(app.shown(kMenu));
}

TEST_F(AtMenu, MenuButtonsReachTheirPanels)
{
    // Goes through the real button, so it also fails when the button is wired to a wrong key.
    app.tap("Canvas/menugeral_panel/bt_comojogar");
    EXPECT_TRUE(app.shown("Canvas/comojogar_panel"));
    EXPECT_FALSE(app.shown(kMenu));
}

TEST_F(AtMenu, NovoJogoRefreshesTheCatalogueWithoutChangingPanelsYet)
{
    app.manager->changePanel("novojg");
    EXPECT_TRUE(app.shown(kMenu)); // the refresh itself opens the game panel once it is filled
}

TEST_F(AtMenu, ArFromFreeExplorationOpensAfterThePause)
{
    app.manager->changePanel("modolivre");
    app.manager->changePanel("arbookfrommodolivre");
    EXPECT_TRUE(app.shown(kWindow));
    EXPECT_EQ(app.text(kMsn), "RA a carregar...");
    // No way back is offered while the window announces the loading.
    EXPECT_FALSE(app.shown(kBtVoltar));
    EXPECT_EQ(app.text("Canvas/ar_cena_panel/ARCamera/goARCenaText"), "Aponte para o marcador");
    // Three steps of 0.05 make 0.15, and ten more bring the total to 0.65. The pause has to end
    // between the two.
    app.tick(3, 0.05);
    EXPECT_FALSE(app.shown("Canvas/ar_cena_panel")) << "opened before the pause ended";
    app.tick(10, 0.05);
    EXPECT_TRUE(app.shown("Canvas/ar_cena_panel"));
    EXPECT_FALSE(app.shown("Canvas/modolivre_panel"));
    EXPECT_FALSE(app.shown(kWindow));
    EXPECT_FALSE(app.manager->IsArbookfromjogo());
    EXPECT_FALSE(app.manager->flagWindoInfo);
}

TEST_F(AtMenu, ArFromAGameOpensEvenPastTheLastMarker)
{
    vilmora::Marcadordata marcador;
    marcador.questoes.resize(1);
    marcador.questoes[0].ra_tipo = "raedu";
    app.manager->Lista_marcadores().data = {marcador};
    // One marker is loaded, so index 1 equals the list's size and points at no element. Opening
    // must not depend on a current marker.
    app.manager->jogo->index_marcador = 1; // after the last answer of the last marker
    app.manager->changePanel("novojg");
    // "novojg" leaves the menu up at first, so the game panel is shown by hand.
    app.manager->panelactive(app.manager->jogo_panel);
    app.manager->changePanel("arbookfromjogo");
    app.tick(10, 0.05);
    EXPECT_TRUE(app.shown("Canvas/ar_cena_panel"));
    EXPECT_FALSE(app.shown("Canvas/jogo_panel"));
    EXPECT_TRUE(app.manager->IsArbookfromjogo());
    EXPECT_FALSE(app.shown(kWindow));
}

// The game list's back button, through the shell: the menu again, with the code field cleared.
TEST_F(AtMenu, BackFromTheGameListLeadsToTheMenu)
{
    app.manager->listas.lista_jogosprontos = vilmora::JogoprontoLista{};
    app.manager->panelactive(app.manager->jogo_panel);
    app.manager->jogo->init();
    app.tick();
    auto* codigo = app.node("Canvas/jogo_panel/footer/inputField_codigo")->component<engine::InputField>();
    // Without a typed code the last check would pass even if nothing cleared the field.
    codigo->setText("ABC");
    app.tap("Canvas/jogo_panel/header/bt_voltar");
    EXPECT_TRUE(app.shown(kMenu));
    EXPECT_FALSE(app.shown("Canvas/jogo_panel"));
    EXPECT_EQ(codigo->text(), "");
}

} // namespace
} // namespace apptest
