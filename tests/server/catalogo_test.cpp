// The catalogue, download, installation and removal pieces on their own: paths, texts, lists.

#include "server/catalogo.h"
#include "server/download_jogo.h"
#include "server/instalacao.h"
#include "server/remocao.h"

#include "fakes/temp_folder.h"
#include "platform/stdlib/file_storage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vilmora {
namespace {

// A catalogue entry with only the fields these tests look at. By default it covers both languages.
// versao_n is set to 9, not 0, so that the download list's reset to 0 can be seen.
Jogopronto entrada(int id, std::vector<int> lgs = {0, 1})
{
    Jogopronto j;
    j.id = id;
    j.nome_pt = "J" + std::to_string(id);
    j.lgs = std::move(lgs);
    j.versao_n = 9;
    return j;
}

// Reduces a list to its ids in order, so one comparison checks content, order and length together.
std::vector<int> ids(const JogoprontoLista& lista)
{
    std::vector<int> out;
    for (const auto& j : lista.data)
        out.push_back(j.id);
    return out;
}

// The code is typed by the player and goes into the path, so whatever could end the segment is
// encoded: the slash becomes %2F, the question mark %3F. Letters outside ASCII go byte by byte in
// UTF-8, which makes ç into %C3%A7. Letters, digits and the four marks in "-._~" stay as they are.
TEST(Catalogo, CodeIsOnePercentEncodedSegment)
{
    static const struct {
        const char* codigo;
        const char* caminho;
    } cases[] = {
        {"PORTO24", "getjogoprivado/PORTO24"},
        {"a/b c", "getjogoprivado/a%2Fb%20c"},
        {"../x?y#z", "getjogoprivado/..%2Fx%3Fy%23z"},
        {"50%+ção", "getjogoprivado/50%25%2B%C3%A7%C3%A3o"},
        {"-._~", "getjogoprivado/-._~"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalogo::caminhoJogoPrivado(c.codigo), c.caminho) << c.codigo;
    EXPECT_EQ(catalogo::caminhoCatalogo(0), "getjogoslg_2/0");
    EXPECT_EQ(catalogo::caminhoCatalogo(1), "getjogoslg_2/1");
}

TEST(Catalogo, DownloadListKeepsCatalogueOrderAndSkipsInstalledInTheLanguage)
{
    const JogoprontoLista catalogo{{entrada(1), entrada(2), entrada(3)}};
    // 2 installed for both languages; 3 installed for English only.
    const JogoprontoLista prontos{{entrada(3, {1}), entrada(2)}};

    // For language 0 only game 2 counts as installed, which leaves 1 and 3. For language 1, games
    // 2 and 3 both do, and 1 remains.
    const JogoprontoLista pt = catalogo::jogosParaDescarregar(catalogo, prontos, 0);
    EXPECT_EQ(ids(pt), (std::vector<int>{1, 3}));
    EXPECT_EQ(pt.data[0].versao_n, 0);
    EXPECT_EQ(pt.data[0].nome_pt, "J1");
    EXPECT_EQ(ids(catalogo::jogosParaDescarregar(catalogo, prontos, 1)), (std::vector<int>{1}));
    EXPECT_EQ(ids(catalogo::jogosParaDescarregar(catalogo, JogoprontoLista{}, 0)), (std::vector<int>{1, 2, 3}));
}

// The answer has two levels. The outer result says whether the text could be read, the inner
// optional whether there is a game. "null" is a good answer with no game in it, while an empty
// text or a cut "nul" is an error.
TEST(Catalogo, PrivateAnswerNullIsToldApartByExactText)
{
    auto nada = catalogo::lerRespostaPrivada("null");
    ASSERT_TRUE(nada);
    EXPECT_FALSE(nada->has_value());

    auto jogo = catalogo::lerRespostaPrivada(R"({"id":7,"nome_pt":"Privado","lgs":[0]})");
    ASSERT_TRUE(jogo);
    ASSERT_TRUE(jogo->has_value());
    EXPECT_EQ((*jogo)->id, 7);

    for (const char* mau : {"", "nul", "[]", "<html>", "{\"id\":\"sete\"}"})
        EXPECT_FALSE(catalogo::lerRespostaPrivada(mau)) << mau;
}

// A missing file is the normal state before the first installation and gives an empty list. A file
// cut short must not be taken for that, or the next write would replace the player's list with an
// almost empty one.
TEST(Catalogo, LocalListMissingIsEmptyAndBrokenIsAnError)
{
    fakes::TempFolder folder;
    platform::stdlib::FileStorage storage(folder / "data", folder / "cache", folder / "assets");
    const auto file = folder / "data" / "listajogosprontos.json";

    auto vazia = catalogo::lerListaLocal(storage, file);
    ASSERT_TRUE(vazia);
    EXPECT_TRUE(vazia->data.empty());

    ASSERT_TRUE(catalogo::gravarLista(storage, file, JogoprontoLista{{entrada(5)}}));
    auto lida = catalogo::lerListaLocal(storage, file);
    ASSERT_TRUE(lida);
    EXPECT_EQ(ids(*lida), std::vector<int>{5});

    ASSERT_TRUE(storage.writeText(file, "{\"data\": [1,"));
    auto partida = catalogo::lerListaLocal(storage, file);
    ASSERT_FALSE(partida);
    EXPECT_NE(partida.message().find("listajogosprontos.json"), std::string::npos) << partida.message();
}

// A half goes up: 0.005 is half a percent and shows as 1%, and 0.375 gives 38%. Fractions outside
// 0 to 1 are held at the ends, and a NaN, which no comparison would catch, shows as 0%.
TEST(DownloadJogo, PercentageIsWholeAndBounded)
{
    static const struct {
        double fracao;
        const char* texto;
    } cases[] = {{0, "0%"}, {0.004, "0%"}, {0.005, "1%"}, {0.37, "37%"}, {0.375, "38%"},
                 {0.999, "100%"}, {1, "100%"}, {1.7, "100%"}, {-0.2, "0%"}, {std::nan(""), "0%"}};
    for (const auto& c : cases)
        EXPECT_EQ(download_jogo::textoPercentagem(c.fracao), c.texto) << c.fracao;
}

// The size stays a float up to the text. Widened to double first, 0.1f would print as
// 0.10000000149 instead of 0.1.
TEST(DownloadJogo, SizeInShortestDecimalForm)
{
    static const struct {
        float tamanho;
        const char* texto;
    } cases[] = {{12.5f, "12.5"}, {3.0f, "3"}, {0.1f, "0.1"}, {147.0f, "147"}, {0.0f, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(download_jogo::textoTamanho(c.tamanho), c.texto) << c.tamanho;
}

// The archive has the same form of name for both kinds. Only the folder differs, id42 against
// p_id7, on the server as well as on the device, so a public and a private game with the same id
// do not share a folder.
TEST(DownloadJogo, PublicAndPrivatePackagesHaveTheirOwnPlaces)
{
    fakes::TempFolder folder;
    platform::stdlib::FileStorage storage(folder / "data", folder / "cache", folder / "assets");
    const auto publico = download_jogo::pacoteJogo(storage, 42, paths::GameKind::Public);
    EXPECT_EQ(publico.nomezip, "jogoid42.zip");
    EXPECT_EQ(publico.caminhoServidor, "exportjogos_v2/id42/jogoid42.zip");
    EXPECT_EQ(publico.pathtojogo, folder / "data" / "jogo");
    EXPECT_EQ(publico.pathtojogoid, folder / "data" / "jogo" / "id42");
    EXPECT_EQ(publico.pacoteCache, folder / "cache" / "jogoid42.zip");

    const auto privado = download_jogo::pacoteJogo(storage, 7, paths::GameKind::Private);
    EXPECT_EQ(privado.caminhoServidor, "exportjogos_v2/p_id7/jogoid7.zip");
    EXPECT_EQ(privado.pathtojogoid, folder / "data" / "jogo" / "p_id7");
}

TEST(Instalacao, RegisteringAgainReplacesTheEntry)
{
    // Id 7 is in the list twice on purpose. Registering it keeps the place of the first one, puts
    // the new entry there and drops the second; an unknown id such as 3 goes to the end.
    JogoprontoLista lista{{entrada(1), entrada(7), entrada(9), entrada(7)}};
    Jogopronto novo = entrada(7);
    novo.nome_pt = "novo";
    instalacao::registar(lista, novo);
    EXPECT_EQ(ids(lista), (std::vector<int>{1, 7, 9}));
    EXPECT_EQ(lista.data[1].nome_pt, "novo");

    instalacao::registar(lista, entrada(3));
    EXPECT_EQ(ids(lista), (std::vector<int>{1, 7, 9, 3}));
}

TEST(Remocao, DeletesFolderAndFirstEntryEvenWhenTheFolderIsGone)
{
    fakes::TempFolder folder;
    platform::stdlib::FileStorage storage(folder / "data", folder / "cache", folder / "assets");
    const auto file = folder / "data" / "listajogosprontos.json";
    const auto pasta42 = paths::gameFolder(storage, 42, paths::GameKind::Public);
    // A folder with a file in a subfolder, so that deleting it has to go all the way down.
    std::filesystem::create_directories(pasta42 / "arbooks");
    ASSERT_TRUE(storage.writeText(pasta42 / "arbooks" / "x.txt", "x"));

    JogoprontoLista lista{{entrada(41), entrada(42), entrada(43)}};
    // The call changes lista in memory and writes it to the file as well. The later calls go on
    // from that shorter list, which is why the file ends with 41 alone.
    ASSERT_TRUE(remocao::apagarJogoInstalado(storage, pasta42, lista, file, 42));
    EXPECT_FALSE(std::filesystem::exists(pasta42));
    EXPECT_EQ(ids(*catalogo::lerListaLocal(storage, file)), (std::vector<int>{41, 43}));

    // Folder already gone, and an id with no entry: both fine.
    ASSERT_TRUE(remocao::apagarJogoInstalado(storage, paths::gameFolder(storage, 43, paths::GameKind::Public), lista,
                                             file, 43));
    // Neither the folder nor the id exists now. The call still succeeds, so a removal that was
    // broken off can simply be repeated.
    ASSERT_TRUE(remocao::apagarJogoInstalado(storage, pasta42, lista, file, 99));
    EXPECT_EQ(ids(*catalogo::lerListaLocal(storage, file)), (std::vector<int>{41}));
}

} // namespace
} // namespace vilmora
