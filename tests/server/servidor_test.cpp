// The catalogue, private games, download, installation, removal and the AR pack as the player meets
// them: the real main screen, a scripted HTTP client, real zip extraction and real files.

#include "servidor_harness.h"

#include "content/text_cut.h"
#include "game/bt_jogo.h"
#include "engine/button.h"
#include "engine/input_field.h"
#include "game/jogo.h"
#include "server/catalogo.h"

namespace servidortest {
namespace {

using fakes::FakeHttp;
using Reply = FakeHttp::Reply;

// Plays whole flows of the game server on the real main screen: listing, downloading, installing,
// deleting, private codes and the AR pack. A test scripts replies by exact URL, acts through the
// manager, a control or a row, lets frames run, then reads the window texts, the rows, the
// recorded requests and the files on disk. Replies take effect as frames run, so the order script,
// act, settle matters. The fixture launches one app; tests that need a clean start for each case,
// or files in place before the launch, build their own ServidorHarness.
struct Servidor : ::testing::Test {
    // launch() uses ASSERT macros, which only return from the function they are in. The wrapper
    // turns such a failure into a fatal one here, and gtest then skips the test body instead of
    // using a null manager.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(app.launch()); }

    // The language is the last part of the key, as in getjogoslg_2/0, so a reply scripted for
    // language 0 is not found for language 1. A second call replaces the first reply, which is how
    // a test changes the catalogue midway.
    void catalogo(std::vector<vilmora::Jogopronto> jogos, int lg = 0)
    {
        app.http.repliesByUrl[kApi + "getjogoslg_2/" + std::to_string(lg)] = Reply::text(lista(std::move(jogos)));
    }
    // Runs the 40 frames of settle(), so the catalogue reply has been handled on return. Calling
    // it again asks the server again, which tests use to reload after scripting another reply.
    void novoJogo()
    {
        app.manager->changePanel("novojg");
        app.settle();
    }
    // Gives the ids in file order. A file that does not parse gives an empty vector too, just like
    // a list with no games, so pair an empty result with another check where the difference
    // matters.
    std::vector<int> idsNoFicheiro(const std::string& file)
    {
        auto lida = vilmora::JogoprontoLista::CreateFromJSON(app.readData(file));
        std::vector<int> out;
        if (lida)
            for (const auto& j : lida->data)
                out.push_back(j.id);
        return out;
    }
    // Counts every child of the container, while rows() leaves out those already marked for
    // destruction, so the two indexes agree only once old rows are gone. An index past the end
    // gives null; the container itself must exist.
    vilmora::Bt_Jogo* linha(const std::string& container, std::size_t i)
    {
        auto kids = app.node(kLista + container)->children();
        return i < kids.size() ? kids[i]->component<vilmora::Bt_Jogo>() : nullptr;
    }

    // gtest builds the fixture anew for each test, so installed games and scripted replies do not
    // carry over.
    ServidorHarness app;
};

// Of the four games in the catalogue only game 2 drops out of the download list, because its local
// entry includes the interface language.
TEST_F(Servidor, CatalogueListsGamesNotInstalledInTheInterfaceLanguage)
{
    for (int lg : {0, 1}) {
        SCOPED_TRACE(lg);
        // The language is given at launch, so each pass needs its own app.
        ServidorHarness run;
        ASSERT_NO_FATAL_FAILURE(run.launch(lg));
        // With lg 0 game 5 is stored with languages {1}, with lg 1 with {0}: in both passes the
        // one not in use.
        run.writeData("listajogosprontos.json", lista({jogo(2), jogo(5, {lg == 0 ? 1 : 0})}));
        run.http.repliesByUrl[kApi + "getjogoslg_2/" + std::to_string(lg)] =
            Reply::text(lista({jogo(1), jogo(2), jogo(3), jogo(5)}));
        run.manager->changePanel("novojg");
        run.settle();

        // Comparing the whole vector also proves that the launch and the panel asked for nothing
        // else.
        EXPECT_EQ(run.urls(), std::vector<std::string>{kApi + "getjogoslg_2/" + std::to_string(lg)});
        EXPECT_TRUE(run.shown(kJogoPanel));
        EXPECT_FALSE(run.shown(kWindow));
        const std::string g = lg == 0 ? "Jogo " : "Game ";
        EXPECT_EQ(run.rows("content_listaB"), (std::vector<std::string>{g + "1", g + "3", g + "5"}));
        // Game 5 is installed only for the other language: neither shown as installed nor skipped.
        EXPECT_EQ(run.rows("content_listaA"), std::vector<std::string>{g + "2"});
        // No private list was written, so its heading and container stay hidden.
        EXPECT_FALSE(run.shown(kLista + "label_jogoprivado"));
        EXPECT_FALSE(run.shown(kLista + "content_listaC"));
        EXPECT_EQ(run.text("Canvas/jogo_panel/header/header_txt"), lg == 0 ? "Modo jogo" : "Game mode");
        EXPECT_TRUE(run.log.contains("[Manager] GetJogosFromDB"));
    }
}

// Each case breaks one thing, the server's reply or the local list, and all must end alike: the
// error window with its back button, and no game panel behind it.
TEST_F(Servidor, FailuresShowTheErrorWindowAndNoGamePanel)
{
    static const struct {
        const char* name;
        Reply reply;
        const char* prontos; // listajogosprontos.json, or null for none
        const char* janela;
        const char* log;
    } cases[] = {
        {"stalled after answering", Reply::failure("Timeout was reached", platform::Failure::TimedOut), nullptr,
         "Erro a obter jogos: o servidor deixou de responder", "[Manager] Erro em GetJogos: Timeout was reached"},
        {"bad certificate", Reply::failure("SSL peer certificate was not OK", platform::Failure::Certificate), nullptr,
         "Erro a obter jogos: o certificado do servidor foi recusado", nullptr},
        {"server error", Reply::text("", 503), nullptr, "Erro a obter jogos: o servidor respondeu com o erro 503",
         "[Manager] Erro em GetJogos: HTTP 503"},
        {"not a list", Reply::text("<html>oops</html>"), nullptr, "Erro a obter jogos: resposta inválida do servidor", nullptr},
        {"catalogue past its size limit", Reply::text(std::string(3 * 1024 * 1024, ' ')), nullptr,
         "Erro a obter jogos: resposta inválida do servidor", nullptr},
        {"broken local list", Reply::text(lista({jogo(1)})), "{\"data\":", "Erro a ler a lista de jogos: listajogosprontos.json",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServidorHarness run;
        ASSERT_NO_FATAL_FAILURE(run.launch());
        // Only the last case brings its own file, cut off in the middle of the JSON. Its catalogue
        // reply is valid, so the error must come from the local list.
        if (c.prontos)
            run.writeData("listajogosprontos.json", c.prontos);
        // Even with a game installed the panel stays out of reach.
        else
            run.writeData("listajogosprontos.json", lista({jogo(9)}));
        run.http.repliesByUrl[kApi + "getjogoslg_2/0"] = c.reply;
        run.manager->changePanel("novojg");
        run.settle();
        EXPECT_FALSE(run.shown(kJogoPanel));
        EXPECT_TRUE(run.shown(kWindow));
        EXPECT_TRUE(run.shown(kBtVoltar));
        // rfind with position 0 tests for a prefix, so the message may go on with details after
        // the expected text.
        EXPECT_EQ(run.text(kMsn).rfind(c.janela, 0), 0u) << run.text(kMsn);
        EXPECT_FALSE(run.shown("Canvas/window_panel/card/spinnerWindowInfo"));
        // A null log means that the case makes no demand on the log.
        if (c.log) {
            EXPECT_TRUE(run.log.contains(platform::LogLevel::Info, c.log));
        }
        // Guarded because front() on an empty vector is undefined, and this loop does not require
        // that a request was made.
        if (!run.http.requests.empty()) {
            // A transfer that crawls for 30 seconds is given up, and a total limit must be set
            // besides.
            EXPECT_EQ(run.http.requests.front().limits.lowSpeedSeconds, 30);
            EXPECT_GT(run.http.requests.front().limits.totalSeconds, 0);
        }
        run.engine.scene().applyLayout();
        // The handler is called directly and the result is read with no frame in between, so
        // closing the window and returning to the menu must happen at once.
        run.node(kBtVoltar)->component<engine::Button>()->onClick.invoke();
        EXPECT_TRUE(run.shown("Canvas/menugeral_panel"));
        EXPECT_FALSE(run.shown(kWindow));
    }
}

// A catalogue game's information that cannot be fetched leaves its error on screen, with its button,
// instead of closing it with the loading window.
TEST_F(Servidor, CatalogueInformationFailureKeepsTheErrorWindowOpen)
{
    static const struct {
        Reply reply;
        const char* janela;
    } cases[] = {
        {Reply::failure("Couldn't connect to server", platform::Failure::Unreachable),
         "Erro em GetMarcadoresFromDB: sem ligação ao servidor"},
        {Reply::text("<html>"), "Erro em GetMarcadoresFromDB: resposta inválida do servidor"},
    };
    catalogo({jogo(9)});
    novoJogo();
    ASSERT_TRUE(app.shown(kJogoPanel));
    auto* jogoCtl = app.node("Jogo")->component<vilmora::Jogo>();
    for (const auto& c : cases) {
        // The key is the same in both passes, so the second reply takes the place of the first.
        app.http.repliesByUrl[kApi + "getinfoofjogo/9"] = c.reply;
        jogoCtl->clickFromBtInfo(9, 0);
        app.settle();
        EXPECT_TRUE(app.shown(kWindow)) << c.janela;
        EXPECT_TRUE(app.shown(kBtVoltar));
        EXPECT_FALSE(app.shown("Canvas/window_panel/card/spinnerWindowInfo"));
        // Read after all the frames of settle(), so a loading window that closed late would have
        // taken this message with it.
        EXPECT_EQ(app.text(kMsn), c.janela);
        app.engine.scene().applyLayout();
        app.node(kBtVoltar)->component<engine::Button>()->onClick.invoke();
        EXPECT_FALSE(app.shown(kWindow));
        // Loads the panel again so that each pass starts from the same screen.
        novoJogo();
    }
}

// No server at all: the installed and private games stay playable, with a notice instead of the
// catalogue; once the server answers again the notice goes.
TEST_F(Servidor, UnreachableServerStillOpensTheListWithANotice)
{
    app.writeData("listajogosprontos.json", lista({jogo(9)}));
    app.writeData("listajogosprivados.json", lista({jogo(5)}));
    // The kind of failure decides: Unreachable opens the list with a notice, while TimedOut and
    // Certificate for the same address end in the error window.
    app.http.repliesByUrl[kApi + "getjogoslg_2/0"] = Reply::failure("Couldn't connect to server", platform::Failure::Unreachable);
    novoJogo();
    EXPECT_TRUE(app.shown(kJogoPanel));
    EXPECT_FALSE(app.shown(kWindow));
    EXPECT_EQ(app.rows("content_listaA"), std::vector<std::string>{"Jogo 9"});
    EXPECT_EQ(app.rows("content_listaC"), std::vector<std::string>{"Jogo 5"});
    EXPECT_TRUE(app.rows("content_listaB").empty());
    EXPECT_TRUE(app.shown(kLista + "aviso_catalogo"));
    EXPECT_EQ(app.text(kLista + "aviso_catalogo"), "Sem ligação ao servidor: só os jogos já descarregados.");
    EXPECT_TRUE(app.log.contains(platform::LogLevel::Info, "[Manager] Erro em GetJogos: Couldn't connect to server"));

    // The same address now answers. Game 9 is installed, so only game 10 is left to download.
    catalogo({jogo(9), jogo(10)});
    novoJogo();
    EXPECT_FALSE(app.shown(kLista + "aviso_catalogo"));
    EXPECT_EQ(app.rows("content_listaB"), std::vector<std::string>{"Jogo 10"});
}

TEST_F(Servidor, DownloadAsksShowsProgressInstallsAndMovesTheGame)
{
    // The 12.5 MB given here come back twice: in the question to the player and in the byte limit
    // of the request.
    catalogo({jogo(42, {0, 1}, 12.5f)});
    novoJogo();
    ASSERT_EQ(app.rows("content_listaB"), std::vector<std::string>{"Jogo 42"});
    linha("content_listaB", 0)->btdownloadClicked();
    EXPECT_EQ(app.text(kQuestion), "Deseja descarregar o jogo?\nTamanho: 12.5MB");

    app.http.repliesByUrl[kStorage + "exportjogos_v2/id42/jogoid42.zip"] =
        Reply::bytes(pacote(app.folder, 42)).withProgress({0.25, 0.5, 0.996});
    // Confirming shows 0% at once, before any frame has run.
    app.node(kBtV)->component<engine::Button>()->onClick.invoke();
    EXPECT_FALSE(app.shown(kConfirm));
    EXPECT_EQ(app.text(kMsn), "0%");
    std::vector<std::string> seen;
    // Three ticks show the scripted steps and the fourth the end of the transfer. 0.996 reads
    // 100%, so the percentage is rounded and not cut down to 99.
    for (int i = 0; i < 4; ++i) {
        app.tick();
        seen.push_back(app.text(kMsn));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"25%", "50%", "100%", "a instalar"}));
    // Checked before settle(), while the package is still the last request; a finished install
    // refreshes the catalogue and adds another.
    EXPECT_EQ(app.http.requests.back().downloadFile, app.folder / "cache" / "jogoid42.zip");
    // Bounded by the catalogue's 12.5 MB with its margin.
    EXPECT_EQ(app.http.requests.back().limits.maxBodyBytes, platform::withMargin(std::uint64_t(12.5 * 1024 * 1024)));

    app.settle();
    EXPECT_TRUE(std::filesystem::exists(app.data("jogo/id42/intro.txt")));
    // Installing does not use up the package: it stays in the cache.
    EXPECT_TRUE(std::filesystem::exists(app.folder / "cache" / "jogoid42.zip"));
    EXPECT_EQ(idsNoFicheiro("listajogosprontos.json"), std::vector<int>{42});
    EXPECT_EQ(app.rows("content_listaA"), std::vector<std::string>{"Jogo 42"});
    // Game 42 was the whole catalogue, so once it is installed the download list is empty and its
    // heading goes too.
    EXPECT_TRUE(app.rows("content_listaB").empty());
    EXPECT_FALSE(app.shown(kLista + "label_descarregar"));
    EXPECT_FALSE(app.shown(kWindow));

    // Delete through the row's own yes: back among the games to download, folder gone.
    linha("content_listaA", 0)->btsimClicked();
    app.settle();
    EXPECT_FALSE(std::filesystem::exists(app.data("jogo/id42")));
    EXPECT_TRUE(idsNoFicheiro("listajogosprontos.json").empty());
    // The scripted catalogue still offers game 42, so with its local entry gone it counts as not
    // installed again.
    EXPECT_EQ(app.rows("content_listaB"), std::vector<std::string>{"Jogo 42"});
}

TEST_F(Servidor, EmptyOrRefusedPackagesInstallNothing)
{
    // Most packages get through the download and are refused at the install, as their messages
    // tell. The zip bomb is one of these: its 40u << 20 = 41943040 zeros are stopped by the limit
    // on unpacked size, not by the limit on the transfer.
    static const struct {
        const char* name;
        std::vector<ziptest::Entry> entries; // empty: a 0-byte body
        // Takes precedence over entries when the body is chosen below.
        bool notAZip;
        const char* janela;
        const char* falhaRede = nullptr; // the transfer fails with this text instead
        const char* log = nullptr;       // an information line that must be written
    } cases[] = {
        {"0 bytes", {}, false, "Erro: o jogo descarregado veio vazio.", nullptr,
         "[Manager] DownloadJogoFromDB_3: dados vazios/null"},
        {"network lost", {}, false, "Erro em DownloadJogoFromDB_3: a ligação ao servidor falhou", "Connection reset",
         "[Manager] Erro em DownloadJogoFromDB_3: Connection reset"},
        {"not a zip", {}, true, "Erro ao instalar o jogo: o pacote está danificado ou não é válido"},
        {"zip bomb", {{"infojogo.json", "{\"id\":8}"}, {"zeros.bin", std::string(40u << 20, '\0')}}, false,
         "Erro ao instalar o jogo: o pacote descompacta para mais do que é permitido"},
        {"another game's id", {{"infojogo.json", "{\"id\":9}"}, {"intro.txt", "x"}}, false,
         "Erro ao instalar o jogo: o pacote é do jogo 9 e não do jogo 8"},
        {"dot-dot", {{"infojogo.json", "{\"id\":8}"}, {"../../x", "evil"}}, false, "Erro ao instalar o jogo: o pacote está danificado ou não é válido"},
        {"absolute", {{"infojogo.json", "{\"id\":8}"}, {"/tmp/vilmora-evil-x", "evil"}}, false, "Erro ao instalar o jogo: o pacote está danificado ou não é válido"},
        {"symlink", {{"infojogo.json", "{\"id\":8}"}, {"link", "/etc/passwd", ziptest::Kind::Symlink}}, false,
         "Erro ao instalar o jogo: o pacote está danificado ou não é válido"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh app and folder for each case, so that nothing left by one case can be taken for
        // the result of another.
        ServidorHarness run;
        ASSERT_NO_FATAL_FAILURE(run.launch());
        std::vector<std::uint8_t> body;
        // Three kinds of body: bytes that begin with the letters of a zip signature but hold no
        // archive, an archive made from the entries, or nothing at all. In the lost network case
        // the body goes unused, since the failure reply is chosen instead.
        if (c.notAZip)
            body = {'P', 'K', 1, 2, 3};
        else if (!c.entries.empty())
            body = arquivo(run.folder, c.entries);
        run.http.repliesByUrl[kStorage + "exportjogos_v2/id8/jogoid8.zip"] =
            c.falhaRede ? Reply::failure(c.falhaRede) : Reply::bytes(body);
        // Confirmed without opening the game panel, so no catalogue is asked for and the package
        // is the one request counted at the end.
        run.manager->confirmaDownloadJOGO(8, true);
        run.settle();
        EXPECT_EQ(run.text(kMsn), c.janela);
        EXPECT_TRUE(run.shown(kBtVoltar));
        if (c.log) {
            EXPECT_TRUE(run.log.contains(platform::LogLevel::Info, c.log));
        }
        EXPECT_FALSE(std::filesystem::exists(run.data("jogo/id8")));
        // The folder of the game named inside the package with the wrong id; the refusal must come
        // before anything is put there.
        EXPECT_FALSE(std::filesystem::exists(run.data("jogo/id9")));
        EXPECT_FALSE(std::filesystem::exists(run.folder / "x"));
        // An absolute entry name points outside the temp folder, so its target is looked up by its
        // full path.
        EXPECT_FALSE(std::filesystem::exists("/tmp/vilmora-evil-x"));
        // The list file must not even be created, as no game was installed before.
        EXPECT_FALSE(std::filesystem::exists(run.data("listajogosprontos.json")));
        EXPECT_EQ(run.http.requests.size(), 1u); // no refresh followed
    }
}

// A body past what the catalogue announced (with its margin) ends the download: no package, no
// temporary file, nothing installed.
TEST_F(Servidor, DownloadStopsPastItsAnnouncedSize)
{
    catalogo({jogo(42, {0, 1}, 0.5f)});
    // Loads the catalogue first, because the announced size that bounds the download comes from
    // its entry.
    novoJogo();
    // 2u << 20 is 2097152 bytes against the announced 0.5 MB, which is 524288: four times as much,
    // well past the margin.
    app.http.repliesByUrl[kStorage + "exportjogos_v2/id42/jogoid42.zip"] =
        Reply::bytes(std::vector<std::uint8_t>((2u << 20), 'x'));
    app.manager->confirmaDownloadJOGO(42, true);
    app.settle();
    EXPECT_EQ(app.text(kMsn), "Erro em DownloadJogoFromDB_3: o servidor enviou mais do que o anunciado");
    EXPECT_TRUE(app.shown(kBtVoltar));
    EXPECT_FALSE(std::filesystem::exists(app.folder / "cache" / "jogoid42.zip"));
    // The transfer writes under this name, and a download that is stopped must remove it as well
    // as leave no finished package.
    EXPECT_FALSE(std::filesystem::exists(app.folder / "cache" / "jogoid42.zip.download"));
    EXPECT_FALSE(std::filesystem::exists(app.data("jogo/id42")));
}

// A package announced larger than the free space is not even asked for.
TEST_F(Servidor, DownloadNeedsTheAnnouncedSpaceFirst)
{
    catalogo({jogo(42, {0, 1}, 900000.0f)}); // about 880 GiB
    novoJogo();
    // Counted after the catalogue request, so an equal count at the end means that the package was
    // never asked for.
    const std::size_t pedidos = app.http.requests.size();
    app.manager->confirmaDownloadJOGO(42, true);
    app.settle();
    EXPECT_EQ(app.text(kMsn), "Erro em DownloadJogoFromDB_3: não há espaço livre suficiente no dispositivo");
    EXPECT_TRUE(app.shown(kBtVoltar));
    EXPECT_EQ(app.http.requests.size(), pedidos);
}

// A package that names another game is refused before it touches either game's folder or entry.
TEST_F(Servidor, PackageOfAnotherGameChangesNothing)
{
    // Game 9 is really present here, so a package that wrote into its folder or changed its entry
    // would show.
    app.writeData("jogo/id9/infojogo.json", vilmora::toJson(vilmora::Jogodata{}));
    app.writeData("listajogosprontos.json", lista({jogo(9)}));
    const std::string antes = app.readData("listajogosprontos.json");
    // The address and the file name say game 8, while the description inside says 9. The extra
    // file outro.txt marks where the contents would have landed.
    app.http.repliesByUrl[kStorage + "exportjogos_v2/id8/jogoid8.zip"] = Reply::bytes(pacote(app.folder, 9, "outro.txt"));
    app.manager->confirmaDownloadJOGO(8, true);
    app.settle();
    EXPECT_EQ(app.text(kMsn), "Erro ao instalar o jogo: o pacote é do jogo 9 e não do jogo 8");
    EXPECT_FALSE(std::filesystem::exists(app.data("jogo/id8")));
    EXPECT_FALSE(std::filesystem::exists(app.data("jogo/id9/outro.txt")));
    // The whole text is compared, so a change to any field of the entry is caught and not just a
    // lost id.
    EXPECT_EQ(app.readData("listajogosprontos.json"), antes);
}

// An install cut short by a crash leaves its working folders and a partial download; the next launch
// removes them and nothing else.
TEST(ServidorArranque, LaunchSweepsWhatAnInterruptedInstallLeft)
{
    // A plain TEST, because the Servidor fixture launches in SetUp and these leftovers must be on
    // disk before the launch.
    ServidorHarness run;
    run.writeData("jogo/id3/infojogo.json", "{}");
    run.writeData("listajogosprontos.json", lista({jogo(3)}));
    run.writeData("jogo/id3/.extract-AbC123/0", "partial");
    run.writeData("os33arbooks/.extract-XyZ/1", "partial");
    std::filesystem::create_directories(run.folder / "cache");
    ziptest::writeFile(run.folder / "cache" / "jogoid3.zip.download", "partial");
    // Differs from the partial download only by the missing .download suffix, and must survive the
    // sweep.
    ziptest::writeFile(run.folder / "cache" / "jogoid3.zip", "kept");
    ASSERT_NO_FATAL_FAILURE(run.launch());
    // Equality on the whole tree works both ways: no leftover remains and no installed file was
    // taken.
    EXPECT_EQ(ziptest::listTree(run.data("jogo")), (std::set<std::string>{"id3", "id3/infojogo.json"}));
    // InitialInfo.json belongs to the AR pack that the harness installs in its constructor.
    EXPECT_EQ(ziptest::listTree(run.data("os33arbooks")), (std::set<std::string>{"InitialInfo.json"}));
    EXPECT_EQ(ziptest::listTree(run.folder / "cache"), (std::set<std::string>{"jogoid3.zip"}));
}

TEST_F(Servidor, PackageWithoutDescriptionKeepsFilesAndSaysSo)
{
    // The archive is valid but has no infojogo.json. Unlike a package with the wrong id it is not
    // refused: its files are put in place, but no list entry is written and the player gets the
    // reading error.
    app.http.repliesByUrl[kStorage + "exportjogos_v2/id8/jogoid8.zip"] =
        Reply::bytes(arquivo(app.folder, {{"marcadoresfromjogo.json", "{}"}}));
    app.manager->confirmaDownloadJOGO(8, true);
    app.settle();
    EXPECT_TRUE(std::filesystem::exists(app.data("jogo/id8/marcadoresfromjogo.json")));
    EXPECT_FALSE(std::filesystem::exists(app.data("listajogosprontos.json")));
    EXPECT_EQ(app.text(kMsn).rfind("Erro ao ler o jogo instalado: ", 0), 0u) << app.text(kMsn);
    EXPECT_TRUE(app.shown(kBtVoltar));
}

TEST_F(Servidor, PrivateCodeLookup)
{
    // An empty catalogue, so game 7 later reaches the lists only through the code or a direct
    // download.
    catalogo({});
    novoJogo();
    auto* codigo = app.node("Canvas/jogo_panel/footer/inputField_codigo")->component<engine::InputField>();
    auto* jogoCtl = app.node("Jogo")->component<vilmora::Jogo>();

    // Empty: a message and a way back, no request.
    jogoCtl->clickCodigo();
    EXPECT_EQ(app.text(kMsn), "Tem de inserir código.");
    EXPECT_TRUE(app.shown(kBtVoltar));
    EXPECT_FALSE(app.shown("Canvas/window_panel/card/spinnerWindowInfo"));
    // The one request is the catalogue's, made when the panel opened.
    EXPECT_EQ(app.http.requests.size(), 1u);

    // Not found.
    app.http.repliesByUrl[kApi + "getjogoprivado/a%2Fb%20c"] = Reply::text("null");
    // Holds a slash and a space on purpose: they must go out as %2F and %20, or the slash would
    // split the code into two parts of the path.
    codigo->setText("a/b c");
    jogoCtl->clickCodigo();
    // Replaces the message left by the empty code, and the way back is hidden while the lookup
    // runs.
    EXPECT_EQ(app.text(kMsn), "Espere um momento...");
    EXPECT_FALSE(app.shown(kBtVoltar));
    app.settle();
    EXPECT_EQ(app.urls().back(), kApi + "getjogoprivado/a%2Fb%20c");
    EXPECT_EQ(app.text(kMsn), "O jogo não foi encontrado. Verifique o código e tente outra vez.");
    EXPECT_EQ(app.text(kLabelVoltar), "Voltar");
    EXPECT_TRUE(app.shown(kBtVoltar));
    app.node(kBtVoltar)->component<engine::Button>()->onClick.invoke();
    EXPECT_FALSE(app.shown(kWindow));
    EXPECT_TRUE(app.shown(kJogoPanel));

    // Found twice: installed into p_id7 with one list entry, beside the public game 7.
    app.http.repliesByUrl[kApi + "getjogoprivado/PORTO24"] = Reply::text(vilmora::toJson(jogo(7)));
    // Both packages have the same file name and id and differ in the folder, p_id7 against id7.
    // The names priv.txt and pub.txt tell which one was installed where.
    app.http.repliesByUrl[kStorage + "exportjogos_v2/p_id7/jogoid7.zip"] = Reply::bytes(pacote(app.folder, 7, "priv.txt"));
    app.http.repliesByUrl[kStorage + "exportjogos_v2/id7/jogoid7.zip"] = Reply::bytes(pacote(app.folder, 7, "pub.txt"));
    codigo->setText("PORTO24");
    // The second round finds game 7 already installed and must replace its entry, not add another.
    for (int vez = 0; vez < 2; ++vez) {
        jogoCtl->clickCodigo();
        app.settle();
    }
    // The public game with the same id, to show that the two kinds keep separate folders and
    // lists.
    app.manager->confirmaDownloadJOGO(7, true);
    app.settle();
    EXPECT_TRUE(std::filesystem::exists(app.data("jogo/p_id7/priv.txt")));
    EXPECT_TRUE(std::filesystem::exists(app.data("jogo/id7/pub.txt")));
    EXPECT_FALSE(std::filesystem::exists(app.data("jogo/id7/priv.txt")));
    EXPECT_EQ(idsNoFicheiro("listajogosprivados.json"), std::vector<int>{7});
    EXPECT_EQ(idsNoFicheiro("listajogosprontos.json"), std::vector<int>{7});
    EXPECT_EQ(app.rows("content_listaC"), std::vector<std::string>{"Jogo 7"});
    EXPECT_EQ(app.rows("content_listaA"), std::vector<std::string>{"Jogo 7"});

    // Deleting the private one leaves the public one.
    linha("content_listaC", 0)->btsimPrivadoClicked();
    app.settle();
    EXPECT_FALSE(std::filesystem::exists(app.data("jogo/p_id7")));
    EXPECT_TRUE(std::filesystem::exists(app.data("jogo/id7/pub.txt")));
    EXPECT_TRUE(idsNoFicheiro("listajogosprivados.json").empty());
    // That was the last private game, so its container is hidden again.
    EXPECT_FALSE(app.shown(kLista + "content_listaC"));
}

TEST_F(Servidor, PrivateLookupFailureShowsTheErrorWindow)
{
    app.http.repliesByUrl[kApi + "getjogoprivado/X"] =
        Reply::failure("SSL peer certificate was not OK", platform::Failure::Certificate);
    // Called on the manager directly, without the game panel or its input field. The window gives
    // the reason in the player's language, while the log keeps the text of the network layer.
    app.manager->codigoprivado("X");
    app.settle();
    EXPECT_EQ(app.text(kMsn), "Erro a obter jogo privado: o certificado do servidor foi recusado");
    EXPECT_TRUE(app.log.contains(platform::LogLevel::Info, "[Manager] Erro em GetJogoPrivado: SSL peer certificate was not OK"));
    EXPECT_TRUE(app.shown(kBtVoltar));
}

TEST_F(Servidor, PlayLoadsTheInstalledGameOrSaysWhyNot)
{
    // The files are written by hand, so loading is tested apart from download and install. The p_
    // prefix marks the private folder, chosen by the true in the call below.
    app.writeData("jogo/p_id3/infojogo.json", R"({"id":3,"nome_pt":"Três"})");
    app.writeData("jogo/p_id3/marcadoresfromjogo.json", R"({"data":[{"id":11},{"id":12}]})");
    auto* jogoCtl = app.node("Jogo")->component<vilmora::Jogo>();
    jogoCtl->setJogoAtual_loadMarcadores(3, true, false);
    EXPECT_EQ(jogoCtl->jogoCarregado.jogo.nome_pt, "Três");
    EXPECT_EQ(jogoCtl->jogoCarregado.marcadores.data.size(), 2u);
    EXPECT_EQ(jogoCtl->pagina, vilmora::PaginaJogo::Inicio);
    EXPECT_TRUE(jogoCtl->IsJogoPrivado());
    EXPECT_FALSE(app.shown(kWindow));
    EXPECT_TRUE(app.log.contains("[Jogo] setJogoAtual_loadMarcadores"));

    // The description is good and only the markers are broken, so the message must name the second
    // file and the line where reading stopped.
    app.writeData("jogo/id4/infojogo.json", R"({"id":4})");
    app.writeData("jogo/id4/marcadoresfromjogo.json", "not json");
    jogoCtl->setJogoAtual_loadMarcadores(4, false, false);
    EXPECT_EQ(app.text(kMsn), "Erro a ler os marcadores do jogo: o ficheiro marcadoresfromjogo.json está danificado (linha 1)");
    EXPECT_TRUE(app.shown(kBtVoltar));

    // Game 5 has no folder, so its description cannot be read at all; the message differs from
    // that of a damaged file.
    jogoCtl->setJogoAtual_loadMarcadores(5, false, false);
    EXPECT_EQ(app.text(kMsn), "Erro a ler o jogo instalado: o ficheiro infojogo.json não foi lido");
    EXPECT_TRUE(app.shown(kBtVoltar));
}

TEST_F(Servidor, ArPackInstallsOverTheOldOneAndReportsFailures)
{
    const std::string url = kStorage + "os33arbooks.zip";
    // One file only in the old pack and one in both: after the install the shared one must be new
    // and the other untouched, so the pack is laid over the folder without emptying it.
    app.writeData("os33arbooks/velho.txt", "old");
    app.writeData("os33arbooks/comum.txt", "old");
    app.http.repliesByUrl[url] =
        Reply::bytes(arquivo(app.folder, {{"comum.txt", "new"}, {"InitialInfo.json", "{\"info\":[]}"}})).withProgress({0.5});
    // The same steps as a game: 0% before any frame, one tick for the scripted 0.5, one for the
    // end of the transfer.
    app.manager->confirmaDownload33ARBooks(true);
    EXPECT_EQ(app.text(kMsn), "0%");
    app.tick();
    EXPECT_EQ(app.text(kMsn), "50%");
    app.tick();
    EXPECT_EQ(app.text(kMsn), "a instalar ARBooks");
    app.settle();
    EXPECT_FALSE(app.shown(kWindow));
    EXPECT_EQ(app.readData("os33arbooks/comum.txt"), "new");
    EXPECT_EQ(app.readData("os33arbooks/velho.txt"), "old");
    EXPECT_TRUE(std::filesystem::exists(app.folder / "cache" / "os33arbooks.zip"));
    // No size announced ahead: its Content-Length bounds it, else 200 MB (with the margin).
    EXPECT_TRUE(app.http.requests.back().limits.announcedLengthBounds);
    // 200 << 20 is 209715200 bytes before the margin.
    EXPECT_EQ(app.http.requests.back().limits.maxBodyBytes, platform::withMargin(std::uint64_t{200} << 20));

    static const struct {
        Reply reply;
        const char* janela;
        const char* log;
    } cases[] = {{Reply::failure("Connection reset"), "Erro em DownloadZipFile: a ligação ao servidor falhou",
                  "[Manager] Erro em DownloadZipFile: Connection reset"},
                 {Reply::bytes({}), "Erro: o conteúdo de RA veio vazio.", "[Manager] GetOs33arbooks: dados vazios/null"}};
    // Both cases reuse the app that already has the pack, so a failed update is reported even with
    // content installed.
    for (const auto& c : cases) {
        app.http.repliesByUrl[url] = c.reply;
        app.manager->confirmaDownload33ARBooks(true);
        app.settle();
        EXPECT_EQ(app.text(kMsn), c.janela);
        EXPECT_TRUE(app.shown(kBtVoltar));
        EXPECT_TRUE(app.log.contains(platform::LogLevel::Info, c.log)) << c.log;
    }
}

TEST_F(Servidor, LongTitlesAreCutToWhatARowShows)
{
    auto longo = jogo(1);
    // A title of 1 MiB still fits in a catalogue reply, while the 3 MiB body of the failure test
    // is past the limit.
    longo.nome_pt = "Clérigos " + std::string(1024 * 1024, 'a');
    catalogo({longo, jogo(2)});
    novoJogo();
    const auto titulos = app.rows("content_listaB");
    ASSERT_EQ(titulos.size(), 2u);
    // "Clérigos " is 9 code points, so with the ellipsis 10 of the maximum are taken and the rest
    // is filled with 'a'. In UTF-8 those 9 take 10 bytes because of the é, so counting bytes would
    // give another length.
    EXPECT_EQ(titulos[0], "Clérigos " + std::string(vilmora::kRowTitleMaxCodePoints - 10, 'a') + "\u2026");
    EXPECT_EQ(titulos[1], "Jogo 2");
}

} // namespace
} // namespace servidortest
