// The overlay windows and the fixed confirmations.

#include "app_harness.h"

#include "engine/button.h"
#include "engine/scroll_rect.h"

#include <functional>

namespace apptest {
namespace {

// Starts each test at the main menu with the pack installed, so the windows a test sees are those
// it opened itself.
struct Dialogs : ::testing::Test {
    void SetUp() override
    {
        app.installArPack();
        ASSERT_NO_FATAL_FAILURE(app.launch());
        app.tap("Canvas/aviso_panel/card/bt_avisovoltar");
    }
    AppHarness app;
};

TEST_F(Dialogs, ErrorAfterLoadingLeadsBackToTheMenuAlone)
{
    app.manager->changePanel("comojogar");
    app.manager->loadingPanel(true);
    // While loading there is no way back; the error that follows reuses the same window and brings
    // the button.
    EXPECT_FALSE(app.shown(kBtVoltar));
    app.manager->mostraErro("Erro a obter jogos: timeout");
    EXPECT_EQ(app.text(kMsn), "Erro a obter jogos: timeout");
    ASSERT_TRUE(app.shown(kBtVoltar));
    app.tap(kBtVoltar);
    EXPECT_TRUE(app.shown(kMenu));
    for (const char* p : {"comojogar_panel", "window_panel", "window_confirm", "jogo_panel", "MapaOnline"})
        EXPECT_FALSE(app.shown(std::string("Canvas/") + p)) << p;
}

// A long error wraps and scrolls inside its view, which stays in place, with the button below it;
// the next loading window is its usual size again.
TEST_F(Dialogs, LongErrorScrollsInsideTheWindow)
{
    // 19 characters plus 60 times 8 make 499, far more than the view can show at once.
    std::string longo = "Erro a obter jogos:";
    for (int i = 0; i < 60; ++i)
        longo += " palavra";
    app.manager->loadingPanel(true);
    app.manager->mostraErro(longo);
    // Rectangles are only meaningful after a layout pass, so one is run after each change of text
    // or scroll position before anything is measured.
    app.engine.scene().applyLayout();
    const engine::Rect view = app.node("Canvas/window_panel/card/msn_view")->canvasRect();
    const engine::Rect message = app.node(kMsn)->canvasRect();
    const engine::Rect button = app.node(kBtVoltar)->canvasRect();
    EXPECT_GT(message.height, view.height);
    // An equal top edge means that the text starts at its first line, not scrolled or centred. y
    // grows downwards here, so the next check puts the button under the view.
    EXPECT_FLOAT_EQ(message.y, view.y);
    EXPECT_LE(view.y + view.height, button.y);
    auto* scroll = app.node("Canvas/window_panel/card/msn_view")->component<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // A negative amount moves the message up, which leaves its top above the view's; the button
    // must not move along with it.
    scroll->scrollBy({0.0f, -200.0f});
    app.engine.scene().applyLayout();
    EXPECT_LT(app.node(kMsn)->canvasRect().y, view.y);
    EXPECT_FLOAT_EQ(app.node(kBtVoltar)->canvasRect().y, button.y);

    app.manager->loadingPanel(true);
    app.engine.scene().applyLayout();
    EXPECT_FLOAT_EQ(app.node(kMsn)->canvasRect().height, view.height);
}

TEST_F(Dialogs, ASecondQuestionReplacesTheFirst)
{
    // One counter per answer, with the refusal shared by both questions, shows which callback a
    // tap reached. The first one must stay at 0, because replacing a question drops its callbacks
    // too.
    int first = 0, second = 0, no = 0;
    // Question, yes and no each come as a Portuguese and English pair, followed by the two
    // callbacks. In Portuguese the second call therefore shows S2 and N2, and in English the third
    // shows Y3 and No3.
    app.manager->windowconfirm("Um?", "One?", "S1", "Y1", "N1", "No1", [&] { ++first; }, [&] { ++no; });
    app.manager->windowconfirm("Dois?", "Two?", "S2", "Y2", "N2", "No2", [&] { ++second; }, [&] { ++no; });
    EXPECT_EQ(app.text(kQuestion), "Dois?");
    EXPECT_EQ(app.text(kLabelV), "S2");
    EXPECT_EQ(app.text(kLabelF), "N2");
    EXPECT_FALSE(app.shown("Canvas/window_confirm/card/bt_ok"));
    app.tap(kBtV);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The window never closes by itself.
    EXPECT_TRUE(app.shown(kConfirm));

    app.manager->changeLg(vilmora::EN);
    app.manager->windowconfirm("Três?", "Three?", "S3", "Y3", "N3", "No3", {}, {});
    EXPECT_EQ(app.text(kQuestion), "Three?");
    EXPECT_EQ(app.text(kLabelV), "Y3");
    EXPECT_EQ(app.text(kLabelF), "No3");
}

TEST_F(Dialogs, ArWarningOnlyActsForKnownOrigins)
{
    // An unknown origin still opens the warning, but OK then has no scene to lead to.
    app.manager->antesDeARoAviso("outro");
    ASSERT_TRUE(app.shown("Canvas/avisoARcena"));
    // Exactly one listener: asking must not pile up handlers on the button.
    EXPECT_EQ(app.manager->bt_avisoARcenaOK->onClick.size(), 1u);
    // The dump before and after shows that the tap changed nothing, not even later: 20 ticks of
    // 0.05 make a full second, enough for a delayed step to appear.
    const std::string before = app.dump();
    app.tap("Canvas/avisoARcena/card/bt_avisoARcenaOK");
    app.tick(20, 0.05);
    EXPECT_EQ(app.dump(), before);

    // The warning stays until a known origin asks again; free exploration's AR button does.
    app.manager->avisoARcena->setActive(false);
    app.manager->changePanel("modolivre");
    app.tap("Canvas/modolivre_panel/bt_ar");
    // The map stays closed, as the AR button only asks for the warning and OK is what carries on.
    EXPECT_FALSE(app.shown("Canvas/MapaOnline"));
    app.tap("Canvas/avisoARcena/card/bt_avisoARcenaOK");
    EXPECT_FALSE(app.shown("Canvas/avisoARcena"));
    // The warning goes away at once, while the AR panel is looked for after a second of ticks,
    // since it may open with a delay.
    app.tick(20, 0.05);
    EXPECT_TRUE(app.shown("Canvas/ar_cena_panel"));
}

TEST_F(Dialogs, QuitAppRemovesArContentAndEndsTheApp)
{
    engine::Node* container = app.node("MarkerContentContainer");
    // Two children stand for AR content left in the container, so that removing just the first
    // would be noticed.
    container->createChild("ARContainer_a");
    container->createChild("ARContainer_b");
    app.tap("Canvas/menugeral_panel/bt_sair");
    EXPECT_EQ(app.text(kQuestion), "Deseja sair da app?");
    app.tap(kBtV);
    EXPECT_FALSE(app.shown(kConfirm));
    // No tick has run since the tap, so the container must already be empty when the app is told
    // to quit.
    EXPECT_EQ(container->childCount(), 0u);
    EXPECT_EQ(app.device.quits, 1) << "a desktop window closes as a phone's app ends";

    // The fake device only counts quits and the test carries on, so the refusal can be tried in
    // the same app; the count has to remain 1.
    app.tap("Canvas/menugeral_panel/bt_sair");
    app.tap(screentest::kBtF);
    EXPECT_EQ(app.device.quits, 1) << "No stays";
}

TEST_F(Dialogs, PrivacyPageOpensInTheBrowserAndTheWindowStays)
{
    app.tap("Canvas/menugeral_panel/bt_politicaprivacidade");
    EXPECT_EQ(app.text(kQuestion), "Vai aceder a uma página web fora da app. Deseja continuar?");
    app.tap(kBtV);
    ASSERT_EQ(app.device.urls.size(), 1u);
    EXPECT_EQ(app.device.urls[0], "https://localhost:8443/privacidade.php");
    // Opening the page does not close the question; it takes a No to do that.
    EXPECT_TRUE(app.shown(kConfirm));
    app.tap(kBtF);
    EXPECT_FALSE(app.shown(kConfirm));

    // Nothing on the device opens web addresses: the window says so, and Back closes it.
    app.device.openUrlError = "nothing on this computer opens web addresses";
    // The error is set after the successful opening, and the switch to English also checks the
    // language of the message.
    app.manager->changeLg(vilmora::EN);
    app.tap("Canvas/menugeral_panel/bt_politicaprivacidade");
    app.tap(kBtV);
    EXPECT_FALSE(app.shown(kConfirm));
    ASSERT_TRUE(app.shown("Canvas/window_panel"));
    EXPECT_EQ(app.text("Canvas/window_panel/card/msn_text"),
              "The page could not be opened: there is no program that opens web addresses.");
    app.tap("Canvas/window_panel/card/bt_voltar");
    EXPECT_FALSE(app.shown("Canvas/window_panel"));
}

TEST_F(Dialogs, QuitGameClearsTheUnfinishedFlag)
{
    vilmora::PlayerData data;
    data.jogoincompleto = true;
    data.tempo_minutos = 90;
    // Stored after the launch, so the quit has to work on the file as it is now. The 90 minutes
    // are there to show that only the flag changes.
    app.storePlayer(data);
    app.manager->confirmaSairJogo();
    EXPECT_EQ(app.text(kQuestion), "Deseja sair do jogo?");
    app.tap(kBtV);
    EXPECT_FALSE(app.shown(kConfirm));
    EXPECT_FALSE(app.storedPlayer().jogoincompleto);
    EXPECT_EQ(app.storedPlayer().tempo_minutos, 90);
}

// The shell's fixed windows read their texts from the table in the language in force, answers included.
TEST_F(Dialogs, FixedWindowsInBothLanguages)
{
    // texto is the node that holds the message. campo is the Back label to check, or empty where a
    // window's case does not look at one; questions get their two answers checked instead.
    static const struct {
        const char* janela;
        std::function<void(vilmora::Manager&)> abrir;
        std::string texto, campo, pt, en;
    } cases[] = {
        {"sair da app", [](vilmora::Manager& m) { m.confirmaSairApp(); }, kQuestion, "", "Deseja sair da app?",
         "Quit app?"},
        {"sair do jogo", [](vilmora::Manager& m) { m.confirmaSairJogo(); }, kQuestion, "", "Deseja sair do jogo?",
         "Quit game?"},
        {"descarregar", [](vilmora::Manager& m) { m.clickFromBtDownload(1, 2.5f); }, kQuestion, "",
         "Deseja descarregar o jogo?\nTamanho: 2.5MB", "Do you want to download the game?\nSize: 2.5MB"},
        {"a carregar", [](vilmora::Manager& m) { m.loadingPanel(true); }, kMsn, screentest::kLabelVoltar, "A carregar...",
         "Loading..."},
        {"sem código", [](vilmora::Manager& m) { m.codigoprivado(""); }, kMsn, "", "Tem de inserir código.",
         "You have to insert the code."},
        {"endereço", [](vilmora::Manager& m) { m.enderecoNaoAberto(); }, kMsn, screentest::kLabelVoltar,
         "Não foi possível abrir a página: não há nenhum programa que abra endereços web.",
         "The page could not be opened: there is no program that opens web addresses."},
    };
    // English goes first because the launch leaves Portuguese in force: both rounds then begin
    // with a real change of language.
    for (const auto lg : {vilmora::EN, vilmora::PT}) {
        app.manager->changeLg(lg);
        for (const auto& c : cases) {
            // Windows are not closed between cases, so each must overwrite whatever the one before
            // it left on the screen.
            c.abrir(*app.manager);
            EXPECT_EQ(app.text(c.texto), lg == vilmora::EN ? c.en : c.pt) << c.janela;
            if (c.texto == kQuestion) {
                EXPECT_EQ(app.text(kLabelV), lg == vilmora::EN ? "Yes" : "Sim") << c.janela;
                EXPECT_EQ(app.text(kLabelF), lg == vilmora::EN ? "No" : "Não") << c.janela;
            }
            if (!c.campo.empty()) {
                EXPECT_EQ(app.text(c.campo), lg == vilmora::EN ? "Back" : "Voltar") << c.janela;
            }
        }
    }
}

} // namespace
} // namespace apptest
