// The game panel's three lists: read from their file once, deleted from by kind, and the size a
// download is bounded by.

#include "server/listas_jogos.h"

#include "server/catalogo.h"

#include "fakes/temp_folder.h"
#include "platform/stdlib/file_storage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vilmora {
namespace {

// Exercises ListasJogos on a real file storage in a temporary folder, with lists set in memory or
// through files. It checks that a list in memory wins over its file, that a deletion reaches one
// kind's folder, list and file, and that a size in MB is announced in bytes. The entries carry
// just an id and a size, 0 unless given.
Jogopronto jogo(int id, float tamanhoMB = 0)
{
    Jogopronto j;
    j.id = id;
    j.tamanhoMB = tamanhoMB;
    return j;
}

struct ListasJogosTest : ::testing::Test {
    fakes::TempFolder folder;
    platform::stdlib::FileStorage storage{folder / "data", folder / "cache", folder / "assets"};
    ListasJogos listas;
};

TEST_F(ListasJogosTest, AnInstalledListIsReadFromItsFileOnlyWhenNoneIsKept)
{
    std::filesystem::create_directories(folder / "data");
    ASSERT_TRUE(catalogo::gravarLista(storage, paths::listaJogosPrivadosFile(storage), JogoprontoLista{{jogo(7)}}));
    auto lida = listas.instaladosCarregados(storage, paths::GameKind::Private);
    ASSERT_TRUE(lida) << lida.message();
    // The same object, not a copy: the result points into the member that was filled from the
    // file.
    EXPECT_EQ(*lida, &*listas.lista_jogosPrivados);
    ASSERT_EQ((*lida)->data.size(), 1u);

    listas.lista_jogosprontos = JogoprontoLista{{jogo(1), jogo(2)}};
    // Text with no games in it, so getting two entries back proves that the list in memory was
    // used.
    ASSERT_TRUE(storage.writeText(paths::listaJogosProntosFile(storage), "not read"));
    auto kept = listas.instaladosCarregados(storage, paths::GameKind::Public);
    ASSERT_TRUE(kept) << kept.message();
    EXPECT_EQ((*kept)->data.size(), 2u);
}

TEST_F(ListasJogosTest, DeletingTakesTheGameFromItsOwnKindOnly)
{
    // Id 3 is in both lists, so only the kind tells the two games apart.
    listas.lista_jogosprontos = JogoprontoLista{{jogo(3)}};
    listas.lista_jogosPrivados = JogoprontoLista{{jogo(3), jogo(4)}};
    const auto pasta = paths::gameFolder(storage, 3, paths::GameKind::Private);
    std::filesystem::create_directories(pasta);
    ASSERT_TRUE(listas.apagar(storage, 3, paths::GameKind::Private));
    EXPECT_FALSE(std::filesystem::exists(pasta));
    ASSERT_EQ(listas.lista_jogosPrivados->data.size(), 1u);
    EXPECT_EQ(listas.lista_jogosPrivados->data[0].id, 4);
    EXPECT_EQ(listas.lista_jogosprontos->data.size(), 1u);
    auto gravada = catalogo::lerListaLocal(storage, paths::listaJogosPrivadosFile(storage));
    ASSERT_TRUE(gravada) << gravada.message();
    EXPECT_EQ(gravada->data.size(), 1u);

    // Holds no list in memory, so the deletion has to read the broken file first.
    ListasJogos semFicheiro;
    ASSERT_TRUE(storage.writeText(paths::listaJogosProntosFile(storage), "{broken"));
    EXPECT_FALSE(semFicheiro.apagar(storage, 3, paths::GameKind::Public)) << "an unreadable list deletes nothing";
}

TEST_F(ListasJogosTest, TheAnnouncedSizeIsTheFirstListedOne)
{
    listas.lista_jogosParaDescarregar = JogoprontoLista{{jogo(5, 0), jogo(6, 2)}};
    listas.lista_jogosprontos = JogoprontoLista{{jogo(5, 1), jogo(6, 9)}};
    // The download list has 0 for game 5, so the installed list decides: 1 MB is 1 << 20 = 1048576
    // bytes.
    EXPECT_EQ(listas.tamanhoAnunciado(5), std::uint64_t{1} << 20) << "a size of 0 announces nothing";
    EXPECT_EQ(listas.tamanhoAnunciado(6), std::uint64_t{2} << 20);
    EXPECT_EQ(listas.tamanhoAnunciado(8), 0u);
}

} // namespace
} // namespace vilmora
