// Every whole-file save of the app, through the real file layer, with a fault injected at each
// step of the write and with the process killed at each step: the file is always the old one or
// the new one, byte for byte, and a save that failed says so.
#include "crash_child.h"

#include "content/player_file.h"
#include "content/save_system.h"
#include "content/storage_paths.h"
#include "game/registos.h"
#include "sensors/registo_sensores.h"
#include "sensors/sensor_lista.h"
#include "platform/stdlib/atomic_write.h"
#include "platform/stdlib/file_storage.h"
#include "server/catalogo.h"

#include "fakes/capturing_log.h"
#include "fakes/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace vilmora {
namespace {

using platform::stdlib::AtomicWriteStep;
using platform::stdlib::FileStorage;
using platform::stdlib::kAtomicWriteSteps;
using Bytes = std::vector<std::uint8_t>;

// One writer of the app: what it writes for a given version of its record, where, and whether the
// app's own reader accepts what is on disk.
struct Writer {
    const char* name;
    std::filesystem::path (*file)(const platform::Storage&);
    platform::Result<void> (*save)(FileStorage&, platform::Log&, int version);
    bool (*reads)(const Bytes&);
};
void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

PlayerData playerOf(int version)
{
    PlayerData data;
    data.username = "grupo" + std::to_string(version);
    data.pontos_total = 100 * version;
    data.jogoincompleto = version % 2 == 0;
    return data;
}

Resultadodata resultOf(int version)
{
    Resultadodata r;
    r.jogo_id = 7;
    r.pontos = 10 * version;
    r.historico = std::string(static_cast<std::size_t>(version) * 300, 'x'); // sizes differ by version
    return r;
}

SensorLista sensorsOf(int version)
{
    SensorLista s;
    s.jogo_id = 7;
    s.tipo = "ar";
    for (int i = 0; i < version * 20; ++i)
        s.data.push_back({i, i + 1, i + 2, 40.6f, -8.6f, "2026-05-07 14:05:" + std::to_string(i)});
    return s;
}

template <typename Record>
bool readsAs(const Bytes& bytes)
{
    return fromJson<Record>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())).ok();
}

const Writer kWriters[] = {
    {"player record", paths::playerFile,
     [](FileStorage& s, platform::Log& log, int v) {
         SaveSystem saves(s, log);
         Player player(saves);
         player.assign(playerOf(v));
         return saves.SavePlayer(player);
     },
     [](const Bytes& b) { return decodePlayerData(b).ok(); }},
    {"installed list", paths::listaJogosProntosFile,
     [](FileStorage& s, platform::Log&, int v) {
         JogoprontoLista lista;
         for (int i = 1; i <= v; ++i)
             lista.data.push_back({.id = i, .nome_pt = "Jogo " + std::to_string(i)});
         return catalogo::gravarLista(s, paths::listaJogosProntosFile(s), lista);
     },
     readsAs<JogoprontoLista>},
    {"private list", paths::listaJogosPrivadosFile,
     [](FileStorage& s, platform::Log&, int v) {
         JogoprontoLista lista;
         lista.data.push_back({.id = 40 + v, .nome_pt = "Privado"});
         return catalogo::gravarLista(s, paths::listaJogosPrivadosFile(s), lista);
     },
     readsAs<JogoprontoLista>},
    {"progress record", paths::recresFile,
     [](FileStorage& s, platform::Log&, int v) {
         MaterialAGravar m;
         m.idDB = 7;
         m.index_pergunta = v;
         m.historico = std::string(static_cast<std::size_t>(v) * 50, 'h');
         return MaterialAGravar::saveit(s, m);
     },
     readsAs<MaterialAGravar>},
    {"result file", [](const platform::Storage& s) { return paths::historialFile(s, "202605071405"); },
     [](FileStorage& s, platform::Log&, int v) {
         (void)s.createDirectories(paths::historialFolder(s));
         return s.writeText(paths::historialFile(s, "202605071405"), toJson(resultOf(v)));
     },
     readsAs<Resultadodata>},
    {"sensor log", [](const platform::Storage& s) { return paths::sensordataFile(s, "202605071405"); },
     [](FileStorage& s, platform::Log&, int v) {
         RegistoSensores registo(s);
         return registo.criar(paths::sensordataFile(s, "202605071405"), sensorsOf(v));
     },
     readsAs<SensorLista>},
    {"settings", [](const platform::Storage& s) { return s.dataDir() / "settings.json"; },
     [](FileStorage& s, platform::Log&, int v) { return s.setSetting("lingua", std::to_string(v)); },
     [](const Bytes& b) { return !b.empty(); }},
};

std::optional<Bytes> contentOf(const std::filesystem::path& file)
{
    std::error_code code;
    if (!std::filesystem::exists(file, code))
        return std::nullopt;
    FileStorage reader{"/", "/", "/"};
    auto bytes = reader.readBytes(file);
    return bytes ? std::optional<Bytes>(*bytes) : std::nullopt;
}

// Faults tried and files found torn or lost, printed once for the report.
struct Tally {
    int injected = 0;
    int kills = 0;
    int lost = 0;
    ~Tally() { std::cout << "[faults] injected=" << injected << " kills=" << kills << " lost=" << lost << "\n"; }
};
Tally tally;

class SaveFaultsTest : public ::testing::TestWithParam<Writer> {
protected:
    fakes::TempFolder temp;
    FileStorage storage{temp / "data", temp / "cache", temp / "assets"};
    fakes::CapturingLog log;

    void SetUp() override { ASSERT_TRUE(storage.createDirectories(storage.dataDir()).ok()); }
    std::filesystem::path file() const { return GetParam().file(storage); }

    // Writes version 1 (or nothing) as the old file and answers its bytes.
    std::optional<Bytes> prepareOld(bool present)
    {
        if (present) {
            storage.setWriteHooks({});
            EXPECT_TRUE(GetParam().save(storage, log, 1).ok());
        }
        return contentOf(file());
    }
    // The bytes version 2 has on disk, written in a folder of its own.
    Bytes newBytes()
    {
        fakes::TempFolder other;
        FileStorage clean{other / "data", other / "cache", other / "assets"};
        EXPECT_TRUE(clean.createDirectories(clean.dataDir()).ok());
        EXPECT_TRUE(GetParam().save(clean, log, 2).ok());
        return contentOf(GetParam().file(clean)).value_or(Bytes{});
    }
    // No temp file of a failed write is left beside the file.
    void expectNoTempFiles()
    {
        for (const auto& entry : storage.list(file().parent_path()))
            EXPECT_EQ(entry.filename().string().find(".tmp-"), std::string::npos) << entry;
    }
};

TEST_P(SaveFaultsTest, AnInjectedErrorAtEachStepReportsFailureAndKeepsTheOldFile)
{
    for (const bool present : {true, false}) {
        for (const AtomicWriteStep step : kAtomicWriteSteps) {
            SCOPED_TRACE(std::string(stepName(step)) + (present ? ", old file present" : ", no old file"));
            std::filesystem::remove_all(storage.dataDir());
            ASSERT_TRUE(storage.createDirectories(storage.dataDir()).ok());
            const auto old = prepareOld(present);
            storage.setWriteHooks({.beforeStep = [step](AtomicWriteStep at) -> platform::Result<void> {
                if (at == step)
                    return platform::Error{std::string("injected ") + std::strerror(EIO)};
                return platform::success();
            }});
            const auto saved = GetParam().save(storage, log, 2);
            storage.setWriteHooks({});
            ++tally.injected;

            EXPECT_FALSE(saved.ok());
            const auto now = contentOf(file());
            if (step == AtomicWriteStep::SyncFolder) {
                // The rename has happened: the new file stands, and the caller hears that it may not
                // survive a power cut.
                EXPECT_EQ(now, newBytes());
            } else {
                EXPECT_EQ(now, old) << "the old file changed";
                tally.lost += now != old;
            }
            expectNoTempFiles();
        }
    }
}

TEST_P(SaveFaultsTest, AKillAtEachStepLeavesTheOldFileOrTheNewOne)
{
    const auto old = prepareOld(true);
    ASSERT_TRUE(old.has_value());
    const Bytes fresh = newBytes();
    ASSERT_NE(*old, fresh);
    for (const AtomicWriteStep step : kAtomicWriteSteps) {
        SCOPED_TRACE(stepName(step));
        const bool killed = reliability::killedInChild([&](const std::function<void()>& crash) {
            storage.setWriteHooks({.beforeStep = [&](AtomicWriteStep at) -> platform::Result<void> {
                if (at == step)
                    crash();
                return platform::success();
            }});
            (void)GetParam().save(storage, log, 2);
        });
        ++tally.kills;
        ASSERT_TRUE(killed);

        const auto now = contentOf(file());
        ASSERT_TRUE(now.has_value()) << "the file is gone";
        const bool oldOrNew = *now == *old || *now == fresh;
        EXPECT_TRUE(oldOrNew) << "the file is torn";
        EXPECT_EQ(*now == fresh, step == AtomicWriteStep::SyncFolder) << "renamed at the wrong step";
        EXPECT_TRUE(GetParam().reads(*now));
        tally.lost += !oldOrNew;
        // Put the old file back for the next step (a kill after the rename left the new one).
        storage.setWriteHooks({});
        ASSERT_TRUE(GetParam().save(storage, log, 1).ok());
    }
}

TEST_P(SaveFaultsTest, TheFolderIsSyncedAfterTheRename)
{
    std::vector<AtomicWriteStep> reached;
    storage.setWriteHooks({.beforeStep = [&](AtomicWriteStep at) -> platform::Result<void> {
        reached.push_back(at);
        return platform::success();
    }});
    ASSERT_TRUE(GetParam().save(storage, log, 2).ok());
    EXPECT_EQ(reached, std::vector<AtomicWriteStep>(std::begin(kAtomicWriteSteps), std::end(kAtomicWriteSteps)));
    EXPECT_TRUE(GetParam().reads(contentOf(file()).value_or(Bytes{})));
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, SaveFaultsTest, ::testing::ValuesIn(kWriters),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace vilmora

namespace vilmora {
namespace {

// The sensor log grows by rewriting its closing bytes in place: a writer killed while readings pour
// in leaves a whole log whose readings are the first ones, in order.
TEST(SensorLogKills, AWriterKilledWhileAppendingLeavesAWholeLogOfTheFirstReadings)
{
    fakes::TempFolder temp;
    FileStorage storage{temp / "data", temp / "cache", temp / "assets"};
    ASSERT_TRUE(storage.createDirectories(storage.dataDir()).ok());
    const auto file = paths::sensordataFile(storage, "202605071405");
    for (const std::uintmax_t killPast : {600u, 2000u, 5000u, 9000u, 20000u}) {
        SCOPED_TRACE(killPast);
        std::filesystem::remove_all(file.parent_path());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RegistoSensores registo(storage);
            if (!registo.criar(file, sensorsOf(0)).ok())
                ::_exit(2);
            for (int i = 0; i < 100000; ++i)
                if (!registo.acrescentar({i, i + 1, i + 2, 40.6f, -8.6f, "2026-05-07 14:05"}).ok())
                    ::_exit(3);
            ::_exit(0);
        }
        // Killed at whatever point it has reached once the log is past the given size.
        std::error_code code;
        int status = 0;
        bool ended = false;
        while (!ended && (std::filesystem::file_size(file, code) < killPast || code)) {
            ended = ::waitpid(child, &status, WNOHANG) == child;
            std::this_thread::yield();
        }
        ASSERT_FALSE(ended) << "the writer stopped by itself with status " << status;
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto bytes = contentOf(file);
        ASSERT_TRUE(bytes.has_value());
        auto log = fromJson<SensorLista>(std::string(bytes->begin(), bytes->end()));
        ASSERT_TRUE(log.ok()) << log.message();
        ASSERT_FALSE(log->data.empty());
        for (std::size_t i = 0; i < log->data.size(); ++i)
            ASSERT_EQ(log->data[i].som, static_cast<int>(i)) << "reading " << i << " out of order or lost";
        ++tally.kills;
    }
}

} // namespace
} // namespace vilmora
