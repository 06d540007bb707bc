// Installing a large package: an HTTPS download into a cache file with the curl client, pumped the way
// the app's frame loop does, then extraction into a fresh game folder with libzip. The extraction
// alone, by libzip and by the system `unzip`, runs on the same archive for comparison. Peak memory is
// reported in MiB: for in-process runs the process high-water mark (reset at the start of each
// benchmark), the resident size at that moment and the growth between them; for unzip the child's
// own peak, and wait4's ru_maxrss, which cannot fall below this process's size.
#include "package_server.h"
#include "peak_memory.h"

#include "platform/curl/curl_http.h"
#include "platform/libzip/libzip_zip.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double mib(std::uint64_t kib) { return static_cast<double>(kib) / 1024.0; }
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

enum class Measured { ThisProcess, Child };

// Sets up the package (outside the timing) and, for in-process work, starts this benchmark's own
// memory peak from the resident size it has now (reported as base_MiB).
bench::PackageServer& prepare(benchmark::State& state, Measured measured)
{
    bench::PackageServer& package = bench::PackageServer::instance();
    if (measured == Measured::ThisProcess) {
        if (!bench::resetPeakRss())
            state.SetLabel("peak not reset: includes earlier peaks");
        state.counters["base_MiB"] = mib(bench::currentRssKiB());
    }
    return package;
}

// Every file of the package must arrive; a short extraction would make the timing meaningless.
bool complete(benchmark::State& state, const platform::Result<platform::ExtractSummary>& extracted,
              const bench::PackageServer& package)
{
    if (!extracted) {
        state.SkipWithError(("extraction failed: " + extracted.message()).c_str());
        return false;
    }
    if (extracted->files != package.files() || extracted->bytes != package.contentBytes()) {
        state.SkipWithError("extraction left files out");
        return false;
    }
    return true;
}

void finish(benchmark::State& state, const bench::PackageServer& package, double peakMiB)
{
    state.counters["peak_MiB"] = peakMiB;
    if (const auto base = state.counters.find("base_MiB"); base != state.counters.end())
        state.counters["growth_MiB"] = peakMiB - base->second.value;
    state.counters["zip_MiB"] = static_cast<double>(package.zipBytes()) / (1024.0 * 1024.0);
    state.counters["files"] = static_cast<double>(package.files());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * package.contentBytes()));
}

// Removes what an iteration left, outside the timing.
void clearScratch(benchmark::State& state, const fs::path& folder)
{
    state.PauseTiming();
    fs::remove_all(folder);
    fs::create_directories(folder);
    state.ResumeTiming();
}

bool download(platform::curl::CurlHttp& http, const std::string& url, const fs::path& file, std::string& error)
{
    auto request = http.get(url);
    request->setDownloadFile(file);
    request->send();
    while (!request->done()) {
        http.pump();
        if (!request->done())
            http.waitForActivity(100);
    }
    error = request->errorText();
    return request->succeeded();
}

void BM_InstallPackage(benchmark::State& state)
{
    bench::PackageServer& package = prepare(state, Measured::ThisProcess);
    const fs::path scratch = package.scratch();
    platform::curl::CurlOptions options;
    options.extraCaFile = package.rootPemFile();
    options.reachability = platform::curl::Reachability::Always;
    platform::libzip::LibzipZip zip;
    double downloadMs = 0;
    double extractMs = 0;
    for (auto _ : state) {
        clearScratch(state, scratch);
        platform::curl::CurlHttp http(options);
        const fs::path cacheFile = scratch / "cache" / "package.zip";
        fs::create_directories(cacheFile.parent_path());
        const auto start = Clock::now();
        std::string error;
        if (!download(http, package.url(), cacheFile, error)) {
            state.SkipWithError(("download failed: " + error).c_str());
            break;
        }
        downloadMs += msSince(start);
        const auto extractStart = Clock::now();
        if (!complete(state, zip.extract(cacheFile, scratch / "jogo"), package))
            break;
        extractMs += msSince(extractStart);
    }
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["download_ms"] = downloadMs / iterations;
    state.counters["extract_ms"] = extractMs / iterations;
    finish(state, package, mib(bench::peakRssKiB()));
    fs::remove_all(scratch);
}
BENCHMARK(BM_InstallPackage)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExtractLibzip(benchmark::State& state)
{
    bench::PackageServer& package = prepare(state, Measured::ThisProcess);
    const fs::path scratch = package.scratch();
    platform::libzip::LibzipZip zip;
    for (auto _ : state) {
        clearScratch(state, scratch);
        if (!complete(state, zip.extract(package.zipFile(), scratch / "jogo"), package))
            break;
    }
    finish(state, package, mib(bench::peakRssKiB()));
    fs::remove_all(scratch);
}
BENCHMARK(BM_ExtractLibzip)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExtractSystemUnzip(benchmark::State& state)
{
    bench::PackageServer& package = prepare(state, Measured::Child);
    const fs::path scratch = package.scratch();
    std::uint64_t childPeak = 0;
    std::uint64_t childMaxRss = 0;
    for (auto _ : state) {
        clearScratch(state, scratch);
        const bench::ChildRun run = bench::runChild(
            {"unzip", "-q", "-o", package.zipFile().string(), "-d", (scratch / "jogo").string()});
        if (run.exitCode != 0) {
            state.SkipWithError(run.error.empty() ? ("unzip exited with " + std::to_string(run.exitCode)).c_str()
                                                  : run.error.c_str());
            break;
        }
        childPeak = std::max(childPeak, run.peakRssKiB);
        childMaxRss = std::max(childMaxRss, run.maxRssKiB);
    }
    state.counters["ru_maxrss_MiB"] = mib(childMaxRss);
    if (childPeak == 0)
        state.SetLabel("unzip not traced: peak_MiB is 0, see ru_maxrss_MiB");
    finish(state, package, mib(childPeak));
    fs::remove_all(scratch);
}
BENCHMARK(BM_ExtractSystemUnzip)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The install as the window runs it: the app sees the transfer only once a frame (16 ms apart, the
// frame loop's pace), while the client moves it on by itself; then the extraction. Compare with
// BM_CurlThenUnzip, the same package fetched by the curl program and unpacked by unzip.
void BM_InstallAtFramePace(benchmark::State& state)
{
    bench::PackageServer& package = prepare(state, Measured::ThisProcess);
    const fs::path scratch = package.scratch();
    platform::curl::CurlOptions options;
    options.extraCaFile = package.rootPemFile();
    options.reachability = platform::curl::Reachability::Always;
    platform::libzip::LibzipZip zip;
    for (auto _ : state) {
        clearScratch(state, scratch);
        platform::curl::CurlHttp http(options);
        const fs::path cacheFile = scratch / "cache" / "package.zip";
        fs::create_directories(cacheFile.parent_path());
        auto request = http.get(package.url());
        request->setDownloadFile(cacheFile);
        request->send();
        while (!request->done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            http.pump();
        }
        if (!request->succeeded()) {
            state.SkipWithError(("download failed: " + request->errorText()).c_str());
            break;
        }
        if (!complete(state, zip.extract(cacheFile, scratch / "jogo"), package))
            break;
    }
    finish(state, package, mib(bench::peakRssKiB()));
    fs::remove_all(scratch);
}
BENCHMARK(BM_InstallAtFramePace)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference for BM_InstallAtFramePace: the curl program and unzip, one after the other.
void BM_CurlThenUnzip(benchmark::State& state)
{
    bench::PackageServer& package = prepare(state, Measured::Child);
    const fs::path scratch = package.scratch();
    for (auto _ : state) {
        clearScratch(state, scratch);
        const fs::path cacheFile = scratch / "package.zip";
        const bench::ChildRun fetched = bench::runChild(
            {"curl", "-s", "-f", "--cacert", package.rootPemFile().string(), "-o", cacheFile.string(), package.url()});
        const bench::ChildRun unpacked =
            fetched.exitCode == 0
                ? bench::runChild({"unzip", "-q", "-o", cacheFile.string(), "-d", (scratch / "jogo").string()})
                : fetched;
        if (fetched.exitCode != 0 || unpacked.exitCode != 0) {
            state.SkipWithError("curl or unzip failed");
            break;
        }
    }
    finish(state, package, 0);
    fs::remove_all(scratch);
}
BENCHMARK(BM_CurlThenUnzip)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
