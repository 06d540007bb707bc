// Speed of the game records' JSON mapping and of the player record's file round trip.
#include "content/marcadores.h"
#include "content/save_system.h"
#include "fakes/capturing_log.h"
#include "fakes/temp_folder.h"
#include "filled_records.h"
#include "platform/stdlib/file_storage.h"

#include <benchmark/benchmark.h>

namespace {

// Built on first use and shared by the write and parse benchmarks, so both work on the same
// records.
const vilmora::Marcadorlista& markers()
{
    static const vilmora::Marcadorlista list = vilmora::testing::filledMarcadorlista(200, 2);
    return list;
}

void BM_WriteMarcadorlista(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(vilmora::toJson(markers(), vilmora::JsonStyle::Pretty));
}
BENCHMARK(BM_WriteMarcadorlista);

void BM_ParseMarcadorlista(benchmark::State& state)
{
    // Serialised before the loop, so only parsing is timed.
    const std::string text = vilmora::toJson(markers(), vilmora::JsonStyle::Pretty);
    state.SetBytesProcessed(0);
    for (auto _ : state) {
        auto parsed = vilmora::Marcadorlista::CreateFromJSON(text);
        if (!parsed)
            state.SkipWithError(parsed.message().c_str());
        benchmark::DoNotOptimize(parsed);
    }
    // Total bytes over all iterations, from which the library derives the throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseMarcadorlista);

void BM_SaveAndLoadPlayer(benchmark::State& state)
{
    // Declared first and so destroyed last: the folder outlives the storage and save system that
    // use it.
    fakes::TempFolder temp;
    platform::stdlib::FileStorage storage(temp / "data", temp / "cache", temp / "assets");
    fakes::CapturingLog log;
    vilmora::SaveSystem saves(storage, log);
    vilmora::Player player(saves);
    for (auto _ : state) {
        // Changes the record on each pass, so consecutive saves do not write the same total.
        ++player.pontos_total;
        // Loading is tried only after a successful save, and it reads back into the same player.
        if (!player.SavePlayer() || player.LoadPlayer() != vilmora::PlayerFileState::Loaded)
            state.SkipWithError("player round trip failed");
    }
}
BENCHMARK(BM_SaveAndLoadPlayer);

} // namespace
