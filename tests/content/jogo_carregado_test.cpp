// Reading an installed game as one record: both documents, or the first one that fails with its kind,
// the player's short text and the reader's own message in the log.
#include "content/jogo_carregado.h"

#include "fakes/capturing_log.h"
#include "fakes/temp_folder.h"
#include "platform/stdlib/file_storage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vilmora {
namespace {

using Kind = platform::Error::Kind;

// Each case writes only the documents it names into a fresh folder, reads the game back as one
// record, and checks either both parsed documents or the failure with its three faces: the text
// for the player, the kind and the log line.
TEST(JogoCarregado, ReadsBothDocumentsOrSaysWhichFailedAndHow)
{
    static const struct {
        const char* caso;
        const char* infojogo;   // nullptr: no file
        const char* marcadores; // nullptr: no file
        const char* janela;     // empty: read
        Kind kind;
        const char* log;
    } cases[] = {
        {"both read", R"({"id":4,"nome_pt":"Quatro"})", R"({"data":[{"id":41}]})", "", Kind::Io, ""},
        {"no description", nullptr, R"({"data":[]})", "Erro a ler o jogo instalado: o ficheiro infojogo.json não foi lido",
         Kind::NotFound, "[Jogo] Erro a ler infojogo.json: "},
        {"broken description", "{\"id\": 4,\n", R"({"data":[]})",
         "Erro a ler o jogo instalado: o ficheiro infojogo.json está danificado (linha 2)", Kind::Corrupt,
         "[Jogo] Erro a ler infojogo.json: "},
        {"no markers", R"({"id":4})", nullptr, "Erro a ler os marcadores do jogo: o ficheiro marcadoresfromjogo.json não foi lido",
         Kind::NotFound, "[Jogo] Erro a ler marcadoresfromjogo.json: "},
        {"markers of the wrong shape", R"({"id":4})", R"({"data": 3})",
         "Erro a ler os marcadores do jogo: o ficheiro marcadoresfromjogo.json não é válido", Kind::Corrupt,
         "[Jogo] Erro a ler marcadoresfromjogo.json: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        // The folder and the log live for one case only, so no document or message of an earlier
        // case can satisfy a later one.
        fakes::TempFolder folder;
        fakes::CapturingLog log;
        platform::stdlib::FileStorage storage(folder / "data", folder / "cache", folder / "assets");
        const auto pasta = paths::gameFolder(storage, 4, paths::GameKind::Private);
        // The game's folder is made in every case, so a failure comes from the document and not
        // from a missing folder.
        std::filesystem::create_directories(pasta);
        if (c.infojogo) {
            ASSERT_TRUE(storage.writeText(paths::infojogoFile(pasta), c.infojogo));
        }
        if (c.marcadores) {
            ASSERT_TRUE(storage.writeText(paths::marcadoresFile(pasta), c.marcadores));
        }

        // The id and the kind must be the ones pasta was built from, or the documents written
        // above would not be found.
        auto lido = lerJogoInstalado(storage, log, 4, paths::GameKind::Private);
        if (std::string(c.janela).empty()) {
            ASSERT_TRUE(lido) << lido.message();
            EXPECT_EQ(lido->jogo.nome_pt, "Quatro");
            ASSERT_EQ(lido->marcadores.data.size(), 1u);
            EXPECT_EQ(lido->marcadores.data[0].id, 41);
            continue;
        }
        ASSERT_FALSE(lido);
        EXPECT_EQ(lido.message(), c.janela);
        EXPECT_EQ(lido.error().kind, c.kind);
        // Only the start of the logged line is compared, because the detail after the colon comes
        // from the reader.
        EXPECT_TRUE(log.containsPart(c.log)) << "the reader's own message is logged";
    }
}

} // namespace
} // namespace vilmora
