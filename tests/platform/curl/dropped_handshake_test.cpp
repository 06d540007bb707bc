// Pinned requests dropped at random points of their TLS handshake, from several app loops at once.
// A drop may land while the worker is about to read the server's certificate, is asking the loop
// for a verdict, or is closing the connection (which can finish the handshake and ask again); the
// loop must never wait for a worker that waits for it. A watchdog turns a hang into a clear failure.

#include "platform/curl/curl_http.h"

#include "support/tls/test_certs.h"
#include "support/tls/tls_server.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

using platform::curl::CurlHttp;
using platform::curl::CurlOptions;
using platform::curl::Reachability;

class AcceptingHandler : public platform::CertificateHandler {
public:
    bool validateCertificate(std::span<const std::uint8_t>, std::string_view) override { return true; }
};

// What each app loop is doing, for the watchdog's message.
struct Progress {
    std::atomic<int> round{0};
    std::atomic<int> step{0}; // 0 sending, 1 waiting, 2 dropping
};

constexpr int loops = 4;
constexpr int rounds = 150;
constexpr int requestsPerRound = 3;
// Far above what the rounds take even on a loaded machine; reached only by a hang.
constexpr auto deadline = std::chrono::seconds(90);

// One app loop: each round starts a few pinned requests, pumps for a random number of turns (each
// turn waits a random few hundred microseconds for activity), and drops them one by one in between.
void dropRequests(const std::string& url, unsigned seed, Progress& progress)
{
    CurlHttp http{CurlOptions{.reachability = Reachability::Always, .connectTimeoutSeconds = 20}};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> turns(0, 12);
    std::uniform_int_distribution<int> micros(0, 400);
    for (int round = 0; round < rounds; ++round) {
        progress.round = round;
        progress.step = 0;
        std::vector<std::shared_ptr<platform::HttpRequest>> requests;
        for (int i = 0; i < requestsPerRound; ++i) {
            auto request = http.get(url);
            request->setCertificateHandler(std::make_unique<AcceptingHandler>());
            request->send();
            requests.push_back(std::move(request));
        }
        while (!requests.empty()) {
            progress.step = 1;
            for (int turn = turns(random); turn > 0; --turn) {
                http.pump();
                const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(micros(random));
                while (std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
            }
            progress.step = 2;
            requests.erase(requests.begin() + static_cast<long>(random() % requests.size()));
        }
    }
}

TEST(CurlDroppedHandshake, DroppingPinnedRequestsMidHandshakeNeverHangs)
{
    const auto chain = testtls::makeChain(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    testtls::TlsServer server(chain.leaf, &chain.intermediate);
    server.serve("/catalogo", {200, std::string(64 * 1024, 'c')});

    std::array<Progress, loops> progress;
    std::mutex mutex;
    std::condition_variable ended;
    int running = loops;
    std::vector<std::thread> threads;
    for (int i = 0; i < loops; ++i)
        threads.emplace_back([&, i] {
            dropRequests(server.url("/catalogo"), 1234u + static_cast<unsigned>(i), progress[i]);
            const std::lock_guard lock(mutex);
            --running;
            ended.notify_all();
        });

    std::unique_lock lock(mutex);
    if (!ended.wait_for(lock, deadline, [&] { return running == 0; })) {
        static const char* const steps[] = {"sending", "pumping", "dropping a request"};
        for (int i = 0; i < loops; ++i)
            std::fprintf(stderr, "app loop %d: round %d of %d, %s\n", i, progress[i].round.load(), rounds,
                         steps[progress[i].step.load()]);
        std::fprintf(stderr, "FAILED: dropping pinned requests during their handshake hung (a deadlock between "
                             "the app loop and the transfer worker)\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    lock.unlock();
    for (auto& thread : threads)
        thread.join();
}

} // namespace
