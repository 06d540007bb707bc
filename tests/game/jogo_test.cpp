// The game panel's first page: the three game lists it is given, its requests, and its way back.

#include "support/game/game_harness.h"

#include "engine/button.h"
#include "engine/input_field.h"
#include "game/bt_jogo.h"
#include "game/jogo.h"

namespace {

using gametest::GameHarness;

const std::string kLista = "Canvas/jogo_panel/panel_slide1/myScrollRect1/content/";

// The names are built from the id, so a row's title tells both which game it shows and in which
// language: id 4 gives "Jogo 4" or "Game 4". In lgs, the expectations below pair 0 with PT and 1
// with EN.
vilmora::Jogopronto jogo(int id, std::vector<int> lgs, float tamanho = 0)
{
    vilmora::Jogopronto j;
    j.id = id;
    j.nome_pt = "Jogo " + std::to_string(id);
    j.nome_en = "Game " + std::to_string(id);
    j.lgs = std::move(lgs);
    j.tamanhoMB = tamanho;
    return j;
}

// The harness is a member, so every test gets a new one. jogoCtl is borrowed from it and must not
// be used once a test has destroyed the node that carries the controller.
struct JogoLista : ::testing::Test {
    void SetUp() override
    {
        // A fatal assertion inside load() only returns from load(). The wrapper ends SetUp as
        // well, so app.jogo is not read after a failed load.
        ASSERT_NO_FATAL_FAILURE(app.load());
        jogoCtl = app.jogo;
        // The tests go straight to the panel without passing through the menu, so it is switched
        // on by hand.
        app.node("Canvas/jogo_panel")->setActive(true);
    }
    // Rows still alive in a container (destroyed ones go at the end of the frame).
    std::vector<vilmora::Bt_Jogo*> rows(const std::string& container)
    {
        std::vector<vilmora::Bt_Jogo*> out;
        for (engine::Node* n : app.node(kLista + container)->children())
            if (!n->destroyRequested())
                out.push_back(n->component<vilmora::Bt_Jogo>());
        return out;
    }
    // Titles come in child order, so comparing the vectors checks the order of the rows too. Each
    // living child must carry a Bt_Jogo with a label.
    std::vector<std::string> titles(const std::string& container)
    {
        std::vector<std::string> out;
        for (vilmora::Bt_Jogo* r : rows(container))
            out.push_back(r->label->text);
        return out;
    }

    GameHarness app;
    vilmora::Jogo* jogoCtl = nullptr;
};

TEST_F(JogoLista, ListsFollowTheLanguageExceptPrivateGames)
{
    // Both languages run on the same panel, so the EN pass must also replace the rows that the PT
    // pass left.
    for (vilmora::Linguas lg : {vilmora::PT, vilmora::EN}) {
        SCOPED_TRACE(lg);
        app.lingua.lg = lg;
        // Game 7 is only in EN and game 8 only in PT, yet both are expected in both passes: the
        // filter skips this list, while the titles still follow the language.
        app.listas.lista_jogosPrivados = vilmora::JogoprontoLista{{jogo(7, {1}), jogo(8, {0})}};
        // Game 3 is in both languages and must survive either filter: PT leaves 1 and 3, EN leaves
        // 2 and 3.
        app.listas.lista_jogosprontos = vilmora::JogoprontoLista{{jogo(1, {0}), jogo(2, {1}), jogo(3, {0, 1})}};
        app.listas.lista_jogosParaDescarregar = vilmora::JogoprontoLista{{jogo(4, {1}, 3), jogo(5, {0}, 12.5f)}};
        jogoCtl->init();
        app.tick();

        const std::string g = lg == vilmora::EN ? "Game " : "Jogo ";
        EXPECT_EQ(titles("content_listaC"), (std::vector<std::string>{g + "7", g + "8"}));
        if (lg == vilmora::PT) {
            EXPECT_EQ(titles("content_listaA"), (std::vector<std::string>{g + "1", g + "3"}));
            EXPECT_EQ(titles("content_listaB"), (std::vector<std::string>{g + "5"}));
            // Fatal on purpose, because the next line takes element 0 and the EXPECT above would
            // not stop an empty vector from getting there.
            ASSERT_EQ(rows("content_listaB").size(), 1u);
            EXPECT_FLOAT_EQ(rows("content_listaB")[0]->tamanhoMB, 12.5f);
        } else {
            EXPECT_EQ(titles("content_listaA"), (std::vector<std::string>{g + "2", g + "3"}));
            EXPECT_EQ(titles("content_listaB"), (std::vector<std::string>{g + "4"}));
        }
        // Kinds: installed rows play, rows to download download.
        for (vilmora::Bt_Jogo* r : rows("content_listaC"))
            EXPECT_TRUE(r->btplay->node()->activeSelf());
        for (vilmora::Bt_Jogo* r : rows("content_listaB"))
            EXPECT_TRUE(r->btdowload->node()->activeSelf());
        for (const char* heading : {"label_pronto_jogar", "label_jogoprivado", "label_descarregar", "content_listaC"})
            EXPECT_TRUE(app.shown(kLista + heading)) << heading;
        EXPECT_EQ(app.text("Canvas/jogo_panel/header/header_txt"), lg == vilmora::EN ? "Game mode" : "Modo jogo");
        EXPECT_EQ(jogoCtl->pagina, vilmora::PaginaJogo::Lista);
    }
}

TEST_F(JogoLista, RebuildReplacesRowsAndEmptyListsHideTheirHeadings)
{
    app.listas.lista_jogosPrivados = vilmora::JogoprontoLista{{jogo(7, {0})}};
    app.listas.lista_jogosprontos = vilmora::JogoprontoLista{{jogo(1, {0})}};
    app.listas.lista_jogosParaDescarregar = vilmora::JogoprontoLista{{jogo(4, {0})}};
    jogoCtl->init();
    app.tick();
    // A second init() over unchanged lists. If the first rows were kept, each container would hold
    // two.
    jogoCtl->init();
    app.tick();
    // Counts the raw children instead of using rows(), so a row that was marked for destruction
    // but never removed would show up here.
    EXPECT_EQ(app.node(kLista + "content_listaA")->children().size(), 1u);
    EXPECT_EQ(app.node(kLista + "content_listaC")->children().size(), 1u);
    EXPECT_EQ(app.node(kLista + "content_listaB")->children().size(), 1u);

    // Absent, empty, or nothing in the language: the headings go and no rows stay.
    app.listas.lista_jogosPrivados = vilmora::JogoprontoLista{};
    // No list at all, unlike the private one above, which exists but has no games. init() has to
    // cope with both.
    app.listas.lista_jogosprontos.reset();
    // Game 4 had a row above with language 0. With only language 1 it is filtered out, so the list
    // has an entry but nothing to show.
    app.listas.lista_jogosParaDescarregar = vilmora::JogoprontoLista{{jogo(4, {1})}};
    jogoCtl->init();
    app.tick();
    EXPECT_FALSE(app.shown(kLista + "label_jogoprivado"));
    EXPECT_FALSE(app.shown(kLista + "content_listaC"));
    EXPECT_FALSE(app.shown(kLista + "label_pronto_jogar"));
    // A heading with nothing under it once the language filter has run is not shown either.
    EXPECT_FALSE(app.shown(kLista + "label_descarregar"));
    for (const char* list : {"content_listaA", "content_listaB", "content_listaC"})
        EXPECT_TRUE(app.node(kLista + list)->children().empty()) << list;
}

TEST_F(JogoLista, BackFromTheListAsksForTheMenuWithTheCodeCleared)
{
    app.listas.lista_jogosprontos = vilmora::JogoprontoLista{};
    jogoCtl->init();
    app.tick();
    auto* codigo = app.node("Canvas/jogo_panel/footer/inputField_codigo")->component<engine::InputField>();
    // The text is put in before the tap, so the empty field at the end can only come from going
    // back.
    codigo->setText("ABC");
    app.tap("Canvas/jogo_panel/header/bt_voltar");
    // Compares the whole call list: one tap gives exactly one request, and building the page gave
    // none.
    EXPECT_EQ(app.shell->calls, (std::vector<std::string>{"voltarMenuPrincipal"}));
    EXPECT_EQ(codigo->text(), "");
}

TEST_F(JogoLista, ThePrivateCodeGoesWithoutTheSpacesAroundItAndInItsOwnLetters)
{
    jogoCtl->init();
    app.tick();
    // Blanks, tabs and line ends go only from the two ends: "AB 12" keeps its inner space and
    // PORTO24 keeps its capitals. Three spaces shrink to nothing, and the request is still sent
    // with an empty code.
    static const struct {
        const char* typed;
        const char* sent;
    } cases[] = {{" porto24 ", "codigoprivado porto24"}, {"\tPORTO24\n", "codigoprivado PORTO24"},
                 {"AB 12", "codigoprivado AB 12"}, {"   ", "codigoprivado "}};
    auto* codigo = app.node("Canvas/jogo_panel/footer/inputField_codigo")->component<engine::InputField>();
    for (const auto& c : cases) {
        app.shell->calls.clear();
        codigo->setText(c.typed);
        app.tap("Canvas/jogo_panel/footer/bt_codigo");
        EXPECT_EQ(app.shell->calls, std::vector<std::string>{c.sent}) << c.typed;
    }
}

TEST_F(JogoLista, TheCodeGoesToTheShellAndAnInstalledGameIsReadByThePanelItself)
{
    jogoCtl->init();
    app.tick();
    app.node("Canvas/jogo_panel/footer/inputField_codigo")->component<engine::InputField>()->setText("XYZ9");
    app.tap("Canvas/jogo_panel/footer/bt_codigo");
    EXPECT_EQ(app.shell->calls, std::vector<std::string>{"codigoprivado XYZ9"});

    // A private game lives in a folder with the p_ prefix. The next test uses plain id6 for a game
    // loaded with the private flag off.
    const auto pasta = app.folder / "data" / "jogo" / "p_id5";
    std::filesystem::create_directories(pasta);
    ASSERT_TRUE(app.storage.writeText(pasta / "infojogo.json", R"({"id":5,"nome_pt":"Cinco","nome_en":"Five"})"));
    ASSERT_TRUE(app.storage.writeText(pasta / "marcadoresfromjogo.json", R"({"data":[{"id":51},{"id":52}]})"));
    app.shell->calls.clear();
    // The second argument is the private flag. It leads to the p_id5 folder and is what
    // IsJogoPrivado() reports afterwards.
    jogoCtl->setJogoAtual_loadMarcadores(5, true, false);
    // One way: read here, kept here, the start page opened from here; the shell only shows the wait.
    EXPECT_EQ(app.shell->calls, (std::vector<std::string>{"loadingPanel on", "loadingPanel off"}));
    EXPECT_EQ(jogoCtl->jogoCarregado.jogo.nome_pt, "Cinco");
    EXPECT_EQ(jogoCtl->jogoCarregado.marcadores.data.size(), 2u);
    EXPECT_EQ(jogoCtl->pagina, vilmora::PaginaJogo::Inicio);
    EXPECT_EQ(jogoCtl->IdDB(), 5);
    EXPECT_TRUE(jogoCtl->IsJogoPrivado());
}

TEST_F(JogoLista, AGameThatCannotBeReadOrDeletedShowsWhyAndStaysPut)
{
    const auto pasta = app.folder / "data" / "jogo" / "id6";
    std::filesystem::create_directories(pasta);
    ASSERT_TRUE(app.storage.writeText(pasta / "infojogo.json", R"({"id":6})"));
    // The game's own record can be parsed, but its markers stop in the middle of an array, so the
    // load fails at the markers and the message must say so.
    ASSERT_TRUE(app.storage.writeText(pasta / "marcadoresfromjogo.json", "{\"data\": ["));
    ASSERT_TRUE(app.storage.writeText(app.folder / "data" / "listajogosprontos.json", "not a list"));
    jogoCtl->init();
    app.tick();

    jogoCtl->setJogoAtual_loadMarcadores(6, false, false);
    ASSERT_EQ(app.shell->calls.size(), 3u);
    // rfind with position 0 can only match at the start, which makes this a prefix check. The rest
    // of the message depends on the reader and is left open.
    EXPECT_EQ(app.shell->calls[2].rfind("mostraErro Erro a ler os marcadores do jogo: ", 0), 0u) << app.shell->calls[2];
    EXPECT_EQ(jogoCtl->pagina, vilmora::PaginaJogo::Lista);

    app.shell->calls.clear();
    jogoCtl->apagarJogo(6);
    ASSERT_EQ(app.shell->calls.size(), 2u);
    EXPECT_EQ(app.shell->calls[1].rfind("mostraErro Erro ao apagar o jogo: ", 0), 0u) << app.shell->calls[1];
    EXPECT_TRUE(std::filesystem::exists(pasta)) << "a list that cannot be read deletes nothing";
}

TEST_F(JogoLista, PagesOutsideTheRangeOpenNothing)
{
    jogoCtl->init();
    app.tick();
    // The dump stands for the whole scene, so any node that a wrong page switched on or off would
    // make the comparison below fail.
    const std::string before = app.dump();
    // Nenhuma, and values past either end of the pages.
    for (int numero : {0, 12, -1}) {
        const auto pag = static_cast<vilmora::PaginaJogo>(numero);
        jogoCtl->changePanel(pag);
        // The number is stored even when no page belongs to it. Only the scene stays as it was.
        EXPECT_EQ(jogoCtl->pagina, pag);
        EXPECT_EQ(app.dump(), before) << numero;
    }
    // A valid page must still open while pagina holds -1 from the loop.
    jogoCtl->changePanel(vilmora::PaginaJogo::Lista);
    EXPECT_TRUE(app.shown("Canvas/jogo_panel/panel_slide1"));
    EXPECT_TRUE(app.shown("Canvas/jogo_panel/footer"));
}

// Rows destroyed by someone else and a panel controller that is gone leave nothing dangling.
TEST_F(JogoLista, NothingOutlivesItsOwner)
{
    app.listas.lista_jogosprontos = vilmora::JogoprontoLista{{jogo(1, {0}), jogo(2, {0})}};
    jogoCtl->init();
    app.tick();
    app.node(kLista + "content_listaA")->destroyChildren();
    app.tick();
    jogoCtl->init(); // its list of rows only holds handles
    app.tick();
    EXPECT_EQ(app.node(kLista + "content_listaA")->children().size(), 2u);

    // From here on jogoCtl points to a destroyed component, so the rest of the test goes through
    // app alone.
    app.node("Jogo")->destroy();
    app.tick();
    app.tap("Canvas/jogo_panel/header/bt_voltar"); // its action called back into the panel
    app.tap("Canvas/jogo_panel/footer/bt_codigo");
    // The buttons outlive the controller. Tapping them must neither reach it nor send a request to
    // the shell.
    EXPECT_TRUE(app.shell->calls.empty());
}

} // namespace
