// One reading added to a sensor log that already holds 7,200 samples (a two-hour game at 1 Hz):
// written in place at the file's end, against the whole file serialised and replaced atomically.
// Run with --benchmark_repetitions=9 and compare the medians.

#include "sensors/registo_sensores.h"

#include "fakes/temp_folder.h"
#include "platform/stdlib/file_storage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kAmostras = 7200;

vilmora::SensorData amostra(int i)
{
    vilmora::SensorData d;
    d.pm25 = 10 + i % 40;
    d.pm10 = 20 + i % 60;
    d.latitude = 38.7223f + static_cast<float>(i) * 1e-5f;
    d.longitude = -9.1393f - static_cast<float>(i) * 1e-5f;
    d.diaHoraAgora = "03/15/2026 10:30:00";
    return d;
}

vilmora::SensorLista cheia()
{
    vilmora::SensorLista lista = vilmora::SensorLista::nova(12, "particulas", "Vilmora PM 01");
    for (int i = 0; i < kAmostras; ++i)
        lista.data.push_back(amostra(i));
    return lista;
}

void BM_AcrescentarNoFim(benchmark::State& state)
{
    fakes::TempFolder pasta;
    platform::stdlib::FileStorage storage(pasta / "data", pasta / "cache", pasta / "assets");
    vilmora::RegistoSensores registo(storage);
    if (!registo.criar(pasta / "data" / "sensordata" / "log.json", cheia()))
        state.SkipWithError("cannot create the log");
    int i = 0;
    for (auto _ : state)
        if (!registo.acrescentar(amostra(i++)))
            state.SkipWithError("write failed");
}

void BM_ReescreverTudo(benchmark::State& state)
{
    fakes::TempFolder pasta;
    platform::stdlib::FileStorage storage(pasta / "data", pasta / "cache", pasta / "assets");
    (void)storage.createDirectories(pasta / "data" / "sensordata");
    const auto ficheiro = pasta / "data" / "sensordata" / "log.json";
    vilmora::SensorLista lista = cheia();
    int i = 0;
    for (auto _ : state) {
        lista.data.push_back(amostra(i++));
        if (!storage.writeText(ficheiro, vilmora::toJson(lista)))
            state.SkipWithError("write failed");
        lista.data.pop_back(); // every reading meets a log of 7,200 samples
    }
}

BENCHMARK(BM_AcrescentarNoFim)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReescreverTudo)->Unit(benchmark::kMicrosecond);

} // namespace
