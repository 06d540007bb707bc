// Every path of the storage layout, and the refusal of content names that leave their folder.
#include "content/storage_paths.h"
#include "platform/stdlib/file_storage.h"

#include <gtest/gtest.h>

namespace vilmora {
namespace {

using namespace paths;

// The three roots have different letters, so each expected path also shows whether it belongs to
// the data, cache or assets folder.
TEST(StoragePaths, JoinsTheThreeFoldersWithTheirNames)
{
    const platform::stdlib::FileStorage s("/d", "/c", "/a");
    // Public game 7 lives in id7 and private game 7 in p_id7, so the same number in both kinds
    // never shares a folder. The rows with 70 show that the whole number is written.
    const auto game7 = gameFolder(s, 7, GameKind::Public);
    static const struct {
        std::filesystem::path built;
        const char* expected;
    } cases[] = {
        {playerFile(s), "/d/player.fun"},
        {listaJogosProntosFile(s), "/d/listajogosprontos.json"},
        {listaJogosPrivadosFile(s), "/d/listajogosprivados.json"},
        {gamesFolder(s), "/d/jogo"},
        {game7, "/d/jogo/id7"},
        {gameFolder(s, 70, GameKind::Public), "/d/jogo/id70"},
        {gameFolder(s, 7, GameKind::Private), "/d/jogo/p_id7"},
        {infojogoFile(game7), "/d/jogo/id7/infojogo.json"},
        {marcadoresFile(game7), "/d/jogo/id7/marcadoresfromjogo.json"},
        {initialInfoFile(arbooksFolder(game7)), "/d/jogo/id7/arbooks/InitialInfo.json"},
        {maumFolder(game7), "/d/jogo/id7/maum"},
        {objectos3dFolder(game7), "/d/jogo/id7/objectos3d"},
        {os33arbooksFolder(s), "/d/os33arbooks"},
        {os33arbooksInitialInfo(s), "/d/os33arbooks/InitialInfo.json"},
        {pacoteObj3dAudio(s, "som.mp3").value(), "/d/pacote_obj3d/som.mp3"},
        {historialFolder(s), "/d/historial"},
        {historialFile(s, "202405071405"), "/d/historial/202405071405.json"},
        {sensordataFile(s, "202405071405"), "/d/sensordata/202405071405.json"},
        {recresFile(s), "/d/_recres.json"},
        {cachedGamePackage(s, 70), "/c/jogoid70.zip"},
        {cachedOs33arbooksPackage(s), "/c/os33arbooks.zip"},
        {haricaRootCertificate(s), "/a/HARICA-Root-2021.der"},
        {geantCertificate(s), "/a/GEANT-TLS-RSA-1.der"},
        {contentFile(game7, "media/intro_en.png").value(), "/d/jogo/id7/media/intro_en.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built.string(), c.expected);
}

TEST(StoragePaths, ContentNamesThatLeaveTheFolderAreRefused)
{
    // The name "a/../../b" starts inside the folder but climbs two levels after going down one, so
    // looking only at its beginning would not be enough.
    for (const char* name : {"", "/etc/passwd", "../player.fun", "a/../../b", ".."}) {
        const auto file = contentFile("/d/jogo/id7", name);
        ASSERT_FALSE(file.ok()) << name;
        // The message must hold the name in quotes, which makes even the empty name visible as "".
        EXPECT_NE(file.message().find(std::string("\"") + name + "\""), std::string::npos) << file.message();
    }
}

TEST(StoragePaths, StampsReadFromRecordsNameOnlyAFileInTheirFolder)
{
    EXPECT_EQ(stampFile("/d/historial", "202405071405").value().string(), "/d/historial/202405071405.json");
    // A stamp has to be a single file name, a stricter rule than for content names: "a/b" stays
    // inside the folder and is still refused, whereas contentFile accepts "media/intro_en.png".
    // The backslash counts as a separator here too.
    for (const char* stamp : {"", "../../escape", "/tmp/x", "a/b", "..", ".", "sub\\x"})
        EXPECT_FALSE(stampFile("/d/historial", stamp).ok()) << stamp;
}

TEST(StoragePaths, StartStampIsYearThenTwoDigitFields)
{
    // The seconds are dropped, not rounded: 09:03:59 gives 0903. Padding with zeros keeps each
    // stamp at twelve digits, so sorting by name also sorts by time.
    EXPECT_EQ(startStamp({2024, 5, 7, 9, 3, 59}), "202405070903");
    EXPECT_EQ(startStamp({2025, 12, 31, 23, 59, 0}), "202512312359");
}

} // namespace
} // namespace vilmora
