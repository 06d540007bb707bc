// The sensor log on disk: created whole, readings appended in place, the file always the compact
// JSON of the whole log.

#include "sensors/registo_sensores.h"

#include "fakes/memory_storage.h"
#include "fakes/temp_folder.h"
#include "platform/stdlib/file_storage.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace vilmora {
namespace {

SensorData amostra(int som, int pm25, int pm10, float lat, float lon, std::string hora)
{
    SensorData d;
    d.som = som;
    d.pm25 = pm25;
    d.pm10 = pm10;
    d.latitude = lat;
    d.longitude = lon;
    d.diaHoraAgora = std::move(hora);
    return d;
}

// Each test gets a new temporary folder, so no log is left over from the one before. pasta must
// stay declared ahead of storage and ficheiro, since their initialisers use it.
class RegistoSensoresTest : public ::testing::Test {
protected:
    fakes::TempFolder pasta;
    platform::stdlib::FileStorage storage{pasta / "data", pasta / "cache", pasta / "assets"};
    std::filesystem::path ficheiro = pasta / "data" / "sensordata" / "202603151030.json";

    std::string noDisco() { return storage.readText(ficheiro).value(); }
};

TEST_F(RegistoSensoresTest, AnEmptyLogIsWrittenWhole)
{
    RegistoSensores registo(storage);
    ASSERT_TRUE(registo.criar(ficheiro, SensorLista::nova(7, "", "")));
    EXPECT_EQ(noDisco(), R"({"jogo_id":7,"enviado":false,"tipo":"","nome_sensor":"","data":[]})");
}

TEST_F(RegistoSensoresTest, EveryReadingLeavesTheWholeLogOnDiskInArrivalOrder)
{
    RegistoSensores registo(storage);
    ASSERT_TRUE(registo.criar(ficheiro, SensorLista::nova(3, "particulas", "Vilmora PM 01")));
    // The values differ in every reading, so a lost or swapped one shows. 0.1f and 1e-7f put
    // floats with no exact binary form, one of them very small, through the number formatting.
    const SensorData leituras[] = {amostra(0, 12, 20, 40.5f, -8.25f, "03/15/2026 10:30:01"),
                                   amostra(0, 14, 16, 40.51f, -8.2501f, "03/15/2026 10:30:02"),
                                   amostra(0, 1, 2, 0.1f, 1e-7f, "03/15/2026 10:30:03")};
    for (const SensorData& d : leituras) {
        ASSERT_TRUE(registo.acrescentar(d));
        // Checked after each append and not just at the end, because the file must be a closed
        // JSON document at every step, not only when the log is finished.
        EXPECT_EQ(noDisco(), toJson(registo.lista())); // byte for byte the mapper's whole document
    }
    const auto lido = SensorLista::CreateFromJSON(noDisco());
    ASSERT_TRUE(lido);
    ASSERT_EQ(lido->data.size(), 3u);
    EXPECT_EQ(lido->data[1].pm25, 14);
    EXPECT_EQ(lido->data[2].diaHoraAgora, "03/15/2026 10:30:03");
    EXPECT_EQ(lido->data[0].latitude, 40.5f);
    EXPECT_EQ(toJson(*lido), noDisco()); // read back and written again: the same document
}

// A reading whose write fails stays in the log in memory. The next append finds the file gone and
// writes everything, so the file ends with 55 and 56 although the first call returned false.
TEST_F(RegistoSensoresTest, AFailedWriteIsMadeGoodByTheNextReading)
{
    RegistoSensores registo(storage);
    ASSERT_TRUE(registo.criar(ficheiro, SensorLista::nova(3, "ruido", "Vilmora SOM 2")));
    std::filesystem::remove(ficheiro); // the file goes away under the log
    EXPECT_FALSE(registo.acrescentar(amostra(55, 0, 0, 1, 2, "a")));
    ASSERT_TRUE(registo.acrescentar(amostra(56, 0, 0, 1, 2, "b")));
    const auto lido = SensorLista::CreateFromJSON(noDisco());
    ASSERT_TRUE(lido);
    ASSERT_EQ(lido->data.size(), 2u); // nothing that the log holds is missing from the file
    EXPECT_EQ(lido->data[0].som, 55);
}

// The child process appends without end and the parent kills it at an arbitrary moment. Whatever
// is then on disk must parse, and its readings must be an unbroken run from the first one.
TEST_F(RegistoSensoresTest, AProgramKilledWhileWritingLeavesAWholeReadableLog)
{
    for (const int ms : {3, 17, 40}) {
        // Removes the previous round's log, so that a file found after the kill was written by
        // this round's child.
        std::filesystem::remove(ficheiro);
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        // The child must never return from this block, or it would run the rest of the test
        // program a second time. The loop has no end, and _exit leaves without running destructors
        // or exit handlers that belong to the parent.
        if (filho == 0) {
            RegistoSensores registo(storage);
            if (!registo.criar(ficheiro, SensorLista::nova(3, "particulas", "Vilmora PM 01")))
                ::_exit(2);
            for (int i = 0;; ++i)
                (void)registo.acrescentar(amostra(0, i % 100, i % 150, 40.5f, -8.25f, "03/15/2026 10:30:01"));
        }
        ::usleep(ms * 1000);
        ::kill(filho, SIGKILL);
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        // waitpid has returned, so the child is gone and the file can no longer change while it is
        // read. A child that failed in criar ended with code 2 and not by a signal, and is caught
        // here.
        ASSERT_TRUE(WIFSIGNALED(estado)) << "the writer ended by itself";
        if (!std::filesystem::exists(ficheiro))
            continue; // killed before the log was created
        const auto lido = SensorLista::CreateFromJSON(noDisco());
        ASSERT_TRUE(lido) << "killed after " << ms << " ms: " << lido.message();
        // The child wrote i % 100 as pm25, so the position gives the expected value: entry 137
        // must hold 37. A gap or a repeated entry shifts all that follow and fails at once.
        for (std::size_t i = 0; i < lido->data.size(); ++i)
            ASSERT_EQ(lido->data[i].pm25, static_cast<int>(i % 100)); // in order, none lost in between
    }
}

// The same appends on a storage that cannot write in place must end in the same document as on a
// real disk, here by writing the whole file again.
TEST(RegistoSensores, StorageWithoutInPlaceWritesGetsTheWholeFile)
{
    fakes::MemoryStorage storage;
    storage.writable = true;
    RegistoSensores registo(storage);
    ASSERT_TRUE(registo.criar("/data/sensordata/x.json", SensorLista::nova(1, "ruido", "s")));
    ASSERT_TRUE(registo.acrescentar(amostra(30, 0, 0, 0, 0, "t1")));
    ASSERT_TRUE(registo.acrescentar(amostra(31, 0, 0, 0, 0, "t2")));
    EXPECT_EQ(storage.readText("/data/sensordata/x.json").value(), toJson(registo.lista()));
}

} // namespace
} // namespace vilmora
