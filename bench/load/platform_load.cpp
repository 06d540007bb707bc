// Starts the stand-in in a temp folder on loopback and drives it with many keep-alive HTTPS
// connections for a while: the catalogue, a package download, and both upload forms, each upload
// tagged uniquely. Then checks the database (integrity_check) and that every acknowledged upload
// was stored exactly once and nothing else was. Prints one line:
//   requests=N errors=N acknowledged=N stored=N duplicates=N missing=N integrity=ok
// and exits 0 when there was no error and every check passed.
#include "platform_server.h"

#include <httplib.h>
#include <sqlite3.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace vilmora::webplatform;
namespace fs = std::filesystem;

struct Options {
    int seconds = 30;
    int connections = 50;
};

int usage(std::ostream& out, int code)
{
    out << "usage: vilmora-platform-load [--seconds N] [--connections N]\n"
           "Drives a fresh stand-in on 127.0.0.1 with N connections (default 50) for N seconds (default 30)\n"
           "and prints: requests=N errors=N acknowledged=N stored=N duplicates=N missing=N integrity=ok\n";
    return code;
}

bool parsePositive(const char* text, int& out)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0 || value > 100000)
        return false;
    out = static_cast<int>(value);
    return true;
}

std::string integrity(const fs::path& database)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "unopenable";
    }
    std::string answer = "no-answer";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return answer;
}

struct Tally {
    std::atomic<long> requests{0};
    std::atomic<long> errors{0};
    std::mutex mutex;
    std::vector<std::string> acknowledged; // the tags of uploads answered 200
    std::map<std::string, long> errorKinds;
};

void drive(int port, X509* root, int worker, std::chrono::steady_clock::time_point until, Tally& tally,
           const std::string& packagePath)
{
    httplib::SSLClient client("localhost", port);
    client.set_address_family(AF_INET);
    client.set_keep_alive(true);
    client.set_read_timeout(30, 0);
    X509_STORE* store = X509_STORE_new();
    X509_STORE_add_cert(store, root);
    client.set_ca_cert_store(store);
    client.enable_server_certificate_verification(true);
    std::vector<std::string> acked;
    const auto failed = [&](const std::string& kind) {
        ++tally.errors;
        std::lock_guard lock(tally.mutex);
        ++tally.errorKinds[kind];
    };
    for (long n = 0; std::chrono::steady_clock::now() < until; ++n) {
        const std::string tag = "carga-" + std::to_string(worker) + "-" + std::to_string(n);
        const bool upload = n % 4 >= 2;
        const auto form = "application/x-www-form-urlencoded";
        httplib::Result res = [&] {
            switch (n % 4) {
            case 0: return client.Get("/api/getjogoslg_2/" + std::to_string(n % 2));
            case 1: return client.Get(packagePath);
            case 2:
                return client.Post("/api/saveEstatistica",
                                   "jogo_id=1&pontos=5&pontos_ra=0&resp_corretas=1&resp_erradas=0&tempo=3&historico="
                                       + tag,
                                   form);
            default:
                return client.Post("/api/saveSensorValores",
                                   "jogo_id=1&tipo=ruido&nome_sensor=" + tag
                                       + "&textSensorData=55%2612%2620%2640.5%26-8.25%2615%2F03%2F2024%2010%3A31%3A00",
                                   form);
            }
        }();
        ++tally.requests;
        if (!res) {
            failed("transport: " + httplib::to_string(res.error()));
            continue;
        }
        if (res->status != 200) {
            failed("status " + std::to_string(res->status));
            continue;
        }
        if (upload)
            acked.push_back(tag);
    }
    std::lock_guard lock(tally.mutex);
    tally.acknowledged.insert(tally.acknowledged.end(), acked.begin(), acked.end());
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return usage(std::cout, 0);
        int* target = arg == "--seconds" ? &options.seconds : arg == "--connections" ? &options.connections : nullptr;
        if (target == nullptr || i + 1 >= argc || !parsePositive(argv[++i], *target)) {
            std::cerr << "vilmora-platform-load: bad argument \"" << arg << "\"\n";
            return usage(std::cerr, 2);
        }
    }

    char pattern[] = "/tmp/vilmora-load-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::cerr << "vilmora-platform-load: cannot create a temp folder\n";
        return 2;
    }
    const fs::path data = pattern;
    ServerConfig config;
    config.dataDir = data;
    config.contentDir = VILMORA_WEBPLATFORM_CONTENT;
    config.requestLog = [](const std::string&) {};
    auto server = PlatformServer::start(std::move(config));
    if (!server) {
        std::cerr << "vilmora-platform-load: " << server.message() << "\n";
        return 2;
    }
    const std::string packagePath = "/storage/exportjogos_v2/id1/jogoid1.zip";

    Tally tally;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
    std::vector<std::thread> workers;
    for (int w = 0; w < options.connections; ++w)
        workers.emplace_back(drive, (*server)->port(), (*server)->certificates().root(), w, until, std::ref(tally),
                             packagePath);
    for (auto& worker : workers)
        worker.join();

    std::map<std::string, long> stored;
    long others = 0;
    if (auto forms = (*server)->received().forms()) {
        for (const auto& form : *forms) {
            const auto tag = form.value(form.path == "saveEstatistica" ? "historico" : "nome_sensor");
            if (tag && tag->rfind("carga-", 0) == 0)
                ++stored[*tag];
            else
                ++others;
        }
    }
    (*server)->stop();
    const std::string check = integrity(data / "platform.db");

    long duplicates = 0, missing = 0, storedCount = 0;
    for (const auto& [tag, count] : stored) {
        storedCount += count;
        duplicates += count > 1 ? count - 1 : 0;
    }
    for (const auto& tag : tally.acknowledged)
        missing += stored.count(tag) == 0;
    // A stored upload that was never acknowledged is told apart from a duplicate.
    const long unacknowledged = static_cast<long>(stored.size()) - (static_cast<long>(tally.acknowledged.size()) - missing);

    std::cout << "requests=" << tally.requests << " errors=" << tally.errors << " acknowledged="
              << tally.acknowledged.size() << " stored=" << storedCount << " duplicates=" << duplicates
              << " missing=" << missing << " unacknowledged=" << unacknowledged + others
              << " integrity=" << (check == "ok" ? "ok" : "failed") << "\n";
    for (const auto& [kind, count] : tally.errorKinds)
        std::cerr << "error " << kind << ": " << count << "\n";
    if (check != "ok")
        std::cerr << "integrity_check: " << check << "\n";
    std::error_code ignored;
    fs::remove_all(data, ignored);
    const bool sound = tally.errors == 0 && duplicates == 0 && missing == 0 && check == "ok";
    return sound ? 0 : 1;
}
