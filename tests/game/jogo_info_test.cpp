// The game information panel: its rows for an installed or a catalogue game in both languages,
// Play and Download, the rows removed when the panel is left, and its failures.

#include "support/game/game_harness.h"

#include "content/storage_paths.h"
#include "engine/text.h"
#include "fakes/fake_http.h"
#include "game/jogo.h"
#include "game/linha_info_jogo.h"

namespace {

using gametest::GameHarness;

// The trailing slash lets child names be appended directly; the bare string is also given to
// shown() as the path of the panel itself.
const std::string kPainel = "Canvas/jogo_panel/panel_info/";

// One row of the panel as the player sees it. The defaulted comparison lets a test compare the
// whole list at once, so a missing, extra or misplaced row fails as well as a wrong text.
struct Linha {
    std::string titulo, texto, icone;
    bool operator==(const Linha&) const = default;
};

// Found by GoogleTest through the namespace of Linha, so that a failed comparison prints readable
// rows instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Linha& l) { return os << l.titulo << " | " << l.texto << " | " << l.icone; }

// Two education levels, no subjects, three AR questions.
const char* kInfoAveiro = R"({"id": 5, "name": "Ana Silva e Rui Costa", "nivel_ensino": ["2.º ciclo", "3.º ciclo"],
    "total_marcadores": 4, "total_questoes": 7, "total_questoes_com_ra": 3, "tamanhoMB": 2.5})";
// Empty lists of both, no AR.
const char* kInfoPorto = R"({"id": 6, "name": "Escola do Porto", "nivel_ensino": [], "areadisciplinar": [],
    "total_marcadores": 2, "total_questoes": 3, "total_questoes_com_ra": 0})";

struct JogoInfo : ::testing::Test {
    void SetUp() override
    {
        // A fatal assertion inside load() only leaves load() itself; the wrapper also leaves
        // SetUp, and GoogleTest then skips the test body instead of running it on a half-loaded
        // screen.
        ASSERT_NO_FATAL_FAILURE(app.load());
        // Put in place before init(), so that requests made from here on go to the replies each
        // test prepares.
        app.platform.http = &http;
        app.jogo->init();
        app.node("Canvas/jogo_panel")->setActive(true);
        app.tick();
    }
    // Takes the description as raw text so that a damaged one can be installed too. The marker
    // file holds a single bare marker, which is enough for Play to reach the start page. The
    // ASSERT macros need the void return type.
    void instalar(int id, vilmora::paths::GameKind kind, const std::string& infojogo)
    {
        const auto pasta = vilmora::paths::gameFolder(app.storage, id, kind);
        std::filesystem::create_directories(pasta);
        ASSERT_TRUE(app.storage.writeText(vilmora::paths::infojogoFile(pasta), infojogo));
        ASSERT_TRUE(app.storage.writeText(vilmora::paths::marcadoresFile(pasta), R"({"data":[{"id":1}]})"));
    }
    // Reads the rows back from the scene in child order. A row already asked to be destroyed can
    // still hang under the container, so it is left out; otherwise rows of a closed panel would be
    // counted as showing.
    std::vector<Linha> linhas()
    {
        std::vector<Linha> out;
        for (engine::Node* n : app.node(kPainel + "scroll_info/myScrollRect7/content/contentor")->children())
            if (!n->destroyRequested()) {
                auto* l = n->component<vilmora::linha_info_jogo>();
                out.push_back({l->textTitulo->text, l->textTexto->text, l->imagem->picture});
            }
        return out;
    }
    // Lets a pending request finish. The fake network moves first in each round, so the tick after
    // it can already act on what was delivered; five rounds cover the answer and the screen's
    // reaction to it.
    void responder()
    {
        for (int i = 0; i < 5; ++i) {
            http.pump();
            app.tick();
        }
    }

    GameHarness app;
    fakes::FakeHttp http;
};

// The two descriptions differ in what is missing: game 5 has no "areadisciplinar" key and gets no
// subjects row, five rows in all, while game 6 has the key with an empty list and gets the row
// with an empty text, six in all. Three AR questions give SIM or YES, zero gives NÃO or NO.
TEST_F(JogoInfo, InstalledGamesShowTheirRowsAndPlayInBothLanguages)
{
    instalar(5, vilmora::paths::GameKind::Public, kInfoAveiro);
    instalar(6, vilmora::paths::GameKind::Private, kInfoPorto);
    static const struct {
        vilmora::Linguas lg;
        int id, tipo;
        const char* botao;
        std::vector<Linha> linhas;
    } cases[] = {
        {vilmora::PT, 5, 1, "Jogar",
         {{"Nível de ensino", "2.º ciclo, 3.º ciclo", "Images/icon_nivel"},
          {"Ponto(s) de interesse", "4", "Images/icon_pontointeresse"},
          {"N.º de questões", "7", "Images/icon_questoes"},
          {"Com Realidade Aumentada (RA)", "SIM", "Images/icon_ra"},
          {"Autor(es)", "Ana Silva e Rui Costa", "Images/icon_autor"}}},
        // The levels and subjects exist in Portuguese only: English shows them rather than nothing.
        {vilmora::EN, 5, 1, "Play",
         {{"Level of education", "2.º ciclo, 3.º ciclo", "Images/icon_nivel"},
          {"Point(s) of interest", "4", "Images/icon_pontointeresse"},
          {"No. of questions", "7", "Images/icon_questoes"},
          {"With Augmented Reality (AR)", "YES", "Images/icon_ra"},
          {"Author(s)", "Ana Silva e Rui Costa", "Images/icon_autor"}}},
        {vilmora::PT, 6, 2, "Jogar",
         {{"Nível de ensino", "", "Images/icon_nivel"},
          {"Disciplina(s)", "", "Images/icon_disciplinas"},
          {"Ponto(s) de interesse", "2", "Images/icon_pontointeresse"},
          {"N.º de questões", "3", "Images/icon_questoes"},
          {"Com Realidade Aumentada (RA)", "NÃO", "Images/icon_ra"},
          {"Autor(es)", "Escola do Porto", "Images/icon_autor"}}},
        {vilmora::EN, 6, 2, "Play",
         {{"Level of education", "", "Images/icon_nivel"},
          {"Subjects", "", "Images/icon_disciplinas"},
          {"Point(s) of interest", "2", "Images/icon_pontointeresse"},
          {"No. of questions", "3", "Images/icon_questoes"},
          {"With Augmented Reality (AR)", "NO", "Images/icon_ra"},
          {"Author(s)", "Escola do Porto", "Images/icon_autor"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.lg == vilmora::PT ? " pt" : " en"));
        app.lingua.lg = c.lg;
        // Without this the exact comparison after the tap would also see the calls of the round
        // before.
        app.shell->calls.clear();
        // The second argument tells where the game is: 1 for an installed public one, 2 for an
        // installed private one, and 0, used further down, for one that is only in the catalogue.
        app.jogo->clickFromBtInfo(c.id, c.tipo);
        app.tick();
        ASSERT_TRUE(app.shown(kPainel));
        EXPECT_EQ(app.jogo->pagina, vilmora::PaginaJogo::Lista);
        EXPECT_EQ(linhas(), c.linhas);
        EXPECT_EQ(app.text(kPainel + "bt_ok/label_bt_ok"), c.botao);
        app.tap(kPainel + "bt_ok");
        // The panel reads the game itself and opens its start page.
        EXPECT_EQ(app.shell->calls, (std::vector<std::string>{"loadingPanel on", "loadingPanel off"}));
        EXPECT_EQ(app.jogo->pagina, vilmora::PaginaJogo::Inicio);
        EXPECT_EQ(app.jogo->IdDB(), c.id);
        EXPECT_EQ(app.jogo->IsJogoPrivado(), c.tipo == 2);
        EXPECT_TRUE(linhas().empty()) << "the rows go when the game starts";
        // Play has left the list, so the next round needs the game screen back at its beginning,
        // with the panel closed.
        app.jogo->init();
        app.tick();
        EXPECT_FALSE(app.shown(kPainel));
    }
}

TEST_F(JogoInfo, LeavingThePanelRemovesItsRows)
{
    instalar(5, vilmora::paths::GameKind::Public, kInfoAveiro);
    instalar(6, vilmora::paths::GameKind::Public, kInfoPorto);
    app.jogo->clickFromBtInfo(5, 1);
    app.tick();
    app.tap("Canvas/jogo_panel/header/bt_voltar");
    EXPECT_FALSE(app.shown(kPainel));
    EXPECT_TRUE(linhas().empty());
    EXPECT_EQ(app.text("Canvas/jogo_panel/header/header_txt"), "Modo jogo");
    EXPECT_TRUE(app.shell->calls.empty()) << "back closes the panel, not the list";

    app.jogo->clickFromBtInfo(5, 1);
    // No tick runs between the two taps, so the rows of the first game get no frame in which to
    // go. Six rows must remain, those of game 6, and not 5 + 6 = 11.
    app.jogo->clickFromBtInfo(6, 1); // a second tap before the first panel was left
    app.tick();
    ASSERT_EQ(linhas().size(), 6u);
    EXPECT_EQ(linhas().back().texto, "Escola do Porto");
}

TEST_F(JogoInfo, UnreadableInstalledDescriptionShowsTheErrorWindow)
{
    // The text lacks its closing brace, so it fails as JSON before the wrong type of the number
    // can matter. Game 77 below is not installed at all, which gives the other message.
    instalar(5, vilmora::paths::GameKind::Public, "{\"total_marcadores\": \"quatro\"");
    static const struct {
        int id;
        const char* erro;
    } cases[] = {
        {5, "mostraErro Erro a ler a informação do jogo: o ficheiro infojogo.json está danificado (linha 1)"},
        {77, "mostraErro Erro a ler a informação do jogo: o ficheiro infojogo.json não foi lido"},
    };
    for (const auto& c : cases) {
        app.shell->calls.clear();
        app.jogo->clickFromBtInfo(c.id, 1);
        app.tick();
        EXPECT_FALSE(app.shown(kPainel)) << c.id;
        EXPECT_EQ(app.shell->calls, std::vector<std::string>{c.erro});
    }
    EXPECT_TRUE(app.log.containsPart("parse error")) << "the parser's own words go to the log";
}

TEST_F(JogoInfo, CatalogueGameIsFetchedAndOffersTheDownload)
{
    app.lingua.lg = vilmora::EN;
    http.repliesByUrl["https://api.test/getinfoofjogo/9"] = fakes::FakeHttp::Reply::text(
        R"({"id": 9, "name": "Equipa Vilmora", "areadisciplinar": ["Geografia"], "total_marcadores": 3,
            "total_questoes": 5, "total_questoes_com_ra": 1, "tamanhoMB": 12.5})");
    // With 0 the description is fetched instead of read from storage, so the panel must stay
    // closed until responder() has delivered the reply.
    app.jogo->clickFromBtInfo(9, 0);
    EXPECT_FALSE(app.shown(kPainel)) << "shown once the answer is in";
    responder();
    ASSERT_TRUE(app.shown(kPainel));
    EXPECT_EQ(app.text(kPainel + "bt_ok/label_bt_ok"), "Download");
    const auto l = linhas();
    // The reply has no "nivel_ensino", so the level row is absent: subjects, points of interest,
    // questions, AR and authors remain, which puts the AR row at index 3.
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], (Linha{"Subjects", "Geografia", "Images/icon_disciplinas"}));
    EXPECT_EQ(l[3], (Linha{"With Augmented Reality (AR)", "YES", "Images/icon_ra"}));
    app.tap(kPainel + "bt_ok");
    // The size travels from the fetched description to the download call: 12.5 is written with six
    // decimals. The two loading calls belong to the fetch, not to the tap.
    EXPECT_EQ(app.shell->calls, (std::vector<std::string>{"loadingPanel on", "loadingPanel off", "clickFromBtDownload 9 12.500000"}));
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].url, "https://api.test/getinfoofjogo/9");
}

TEST_F(JogoInfo, CatalogueFailuresShowTheErrorAndNoPanel)
{
    // The window tells the player what went wrong in a few words; the client's own text is logged.
    static const struct {
        // The three replies fail at different stages: no connection, an HTTP error status, and a
        // successful answer whose body is not JSON.
        fakes::FakeHttp::Reply reply;
        const char* erro;
        const char* log;
    } cases[] = {
        {fakes::FakeHttp::Reply::failure("Could not resolve host: localhost"),
         "mostraErro Erro em GetMarcadoresFromDB: a ligação ao servidor falhou", "Could not resolve host: localhost"},
        {fakes::FakeHttp::Reply::text("Not Found", 404),
         "mostraErro Erro em GetMarcadoresFromDB: o servidor respondeu com o erro 404", "HTTP 404"},
        {fakes::FakeHttp::Reply::text("<html>"), "mostraErro Erro em GetMarcadoresFromDB: resposta inválida do servidor",
         "Jogodata: not a JSON document"},
    };
    for (const auto& c : cases) {
        app.shell->calls.clear();
        // Queued for the next request instead of tied to the address, as each round asks for the
        // same game and needs a different reply.
        http.replies.push(c.reply);
        app.jogo->clickFromBtInfo(9, 0);
        responder();
        EXPECT_FALSE(app.shown(kPainel));
        // Loading on, loading off, error: the count is fatal because the two lines below index
        // into the list.
        ASSERT_EQ(app.shell->calls.size(), 3u) << c.erro;
        EXPECT_EQ(app.shell->calls[1], "loadingPanel off");
        EXPECT_EQ(app.shell->calls[2], c.erro) << "the error comes after the loading window has closed";
        EXPECT_TRUE(app.log.containsPart(std::string("Erro em GetMarcadoresFromDB: ") + c.log)) << c.log;
    }
}

} // namespace
