// Starts vilmora-platform servers in a temp folder on loopback (one on SQLite, or N on one PostgreSQL
// of its own) and drives them with many keep-alive HTTPS connections spread over all of them for a
// while: the catalogue, a package download, and both upload forms, each upload tagged uniquely and
// carrying a start stamp of its own (now and then a two-hour sensor log), and now and then an editor
// login whose session is then asked for. A request that gets no
// answer is sent again, to the next server. With --kill-one, one of the servers is killed half way.
// Then checks the database (its integrity check) and that every acknowledged upload was stored
// exactly once and nothing else was. Prints one line:
//   requests=N errors=N retried=N acknowledged=N stored=N duplicates=N missing=N unacknowledged=N
//   integrity=ok servers=N database=sqlite uploads_per_s=X slowest_ms=N (the longest wait for an answer)
// and exits 0 when no request failed for good and every check passed.
#include "certificates.h"
#include "db/received_store.h"
#include "db/throwaway_postgresql.h"
#include "editor/accounts.h"
#include "editor/passwords.h"
#include "platform/cli/option_table.h"
#include "server_processes.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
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
    int servers = 1;
    std::string database = "sqlite";
    bool killOne = false;
};

platform::cli::Take positive(const char* name, int& out)
{
    return [name, &out](const std::string& text) -> platform::Result<void> {
        char* end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        if (end == text.c_str() || *end != '\0' || value <= 0 || value > 100000)
            return platform::Error{std::string("option ") + name + " needs a whole number from 1 to 100000"};
        out = static_cast<int>(value);
        return platform::success();
    };
}

platform::cli::Table optionTable(Options& o)
{
    return {
        .usage = {"vilmora-platform-load [options]"},
        .about = R"(Drives fresh vilmora-platform servers on 127.0.0.1 (one on SQLite, or N on one throwaway PostgreSQL)
with many connections for a while: the catalogue, a package download, both upload forms and, every
400th request of a connection, an editor login and its session. Prints:
  requests=N errors=N retried=N acknowledged=N stored=N duplicates=N missing=N unacknowledged=N
  integrity=ok servers=N database=KIND uploads_per_s=X slowest_ms=N
and exits 0 when no request failed for good, every acknowledged upload is stored exactly once and
the database's integrity check passes.
)",
        .options = {
            {"--seconds", "N", "how long to drive them (default 30)", positive("--seconds", o.seconds)},
            {"--connections", "N", "connections at once (default 50)", positive("--connections", o.connections)},
            {"--servers", "N", "servers sharing the load (default 1; more than one needs --database postgresql)",
             positive("--servers", o.servers)},
            {"--database", "KIND", "sqlite (default) or postgresql",
             [&o](const std::string& value) -> platform::Result<void> {
                 if (value != "sqlite" && value != "postgresql")
                     return platform::Error{"--database is sqlite or postgresql"};
                 o.database = value;
                 return platform::success();
             }},
            {"--kill-one", "", "kill one of the servers half way (clients send again to another)",
             platform::cli::raise(o.killOne)},
        },
    };
}

struct Tally {
    std::atomic<long> requests{0};
    std::atomic<long> errors{0};
    std::atomic<long> retried{0};
    std::atomic<long> slowestMs{0}; // the longest wait for an answer, retries included
    std::mutex mutex;
    std::vector<std::string> acknowledged; // the tags of uploads answered 200
    std::map<std::string, long> errorKinds;
};

constexpr int kLongLogEvery = 50; // one sensor upload in this many is a two-hour log
constexpr int kNoPostgresql = 77; // the exit status when --database postgresql cannot be tried
// Requests between a connection's editor logins, each connection at its own offset. A login hashes
// its password (Argon2id, 64 MiB), so logins are a small share, as teachers' are beside uploads.
constexpr int kLoginEvery = 400;
constexpr const char* kTeacher = "carga@escola.pt";
constexpr const char* kPassword = "uma palavra-passe de carga";

std::string sensorSamples(int count)
{
    std::string samples;
    for (int n = 0; n < count; ++n)
        samples += (n ? "%7C" : "") + std::to_string(40 + n % 30) + "%2612%2620%2640.5%26-8.25%2615%2F03%2F2024%2010%3A31%3A00";
    return samples;
}

void drive(const std::vector<int>& ports, X509* root, int worker, std::chrono::steady_clock::time_point until,
    Tally& tally)
{
    const std::string longLog = sensorSamples(7200);
    std::size_t serverIndex = static_cast<std::size_t>(worker) % ports.size();
    std::unique_ptr<httplib::SSLClient> client;
    const auto connect = [&] {
        client = std::make_unique<httplib::SSLClient>("localhost", ports[serverIndex]);
        client->set_address_family(AF_INET);
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        client->set_read_timeout(30, 0);
        client->set_connection_timeout(5, 0);
        X509_STORE* store = X509_STORE_new();
        X509_STORE_add_cert(store, root);
        client->set_ca_cert_store(store);
        client->enable_server_certificate_verification(true);
    };
    // Connections open a few a millisecond, not all at once: OpenSSL's clients contend on a lock of
    // their own while verifying, which would stall this tool rather than the servers.
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * worker));
    connect();
    std::vector<std::string> acked;
    const auto failed = [&](const std::string& kind) {
        ++tally.errors;
        std::lock_guard lock(tally.mutex);
        ++tally.errorKinds[kind];
    };
    // A request without an answer goes again, to the next server (an upload the same, with its stamp).
    const auto answered = [&](const std::function<httplib::Result()>& send) {
        httplib::Result res = send();
        for (int attempt = 1; !res && attempt < 3 * static_cast<int>(ports.size()); ++attempt) {
            ++tally.retried;
            serverIndex = (serverIndex + 1) % ports.size();
            connect();
            res = send();
        }
        return res;
    };
    const auto form = "application/x-www-form-urlencoded";
    for (long n = 0; std::chrono::steady_clock::now() < until; ++n) {
        const std::string tag = "carga-" + std::to_string(worker) + "-" + std::to_string(n);
        char stamp[16];
        std::snprintf(stamp, sizeof stamp, "%05d%07ld", worker, n); // twelve digits, unique per upload
        const std::string label = std::string("&labeljson=") + stamp + ".json";
        const bool upload = n % 4 >= 2;
        const auto send = [&]() -> httplib::Result {
            switch (n % 4) {
            case 0: return client->Get("/api/getjogoslg_2/" + std::to_string(n % 2));
            case 1: return client->Get("/storage/exportjogos_v2/id1/jogoid1.zip");
            case 2:
                return client->Post("/api/saveEstatistica",
                    "jogo_id=1&pontos=5&pontos_ra=0&resp_corretas=1&resp_erradas=0&tempo=3&historico=" + tag + label, form);
            default: {
                const bool longOne = (n / 4) % kLongLogEvery == kLongLogEvery - 1;
                return client->Post("/api/saveSensorValores",
                    "jogo_id=1&tipo=ruido&nome_sensor=" + tag + label + "&textSensorData="
                        + (longOne ? longLog : sensorSamples(1)),
                    form);
            }
            }
        };
        // An editor login and its session, asked for on the same connection.
        if ((n + 37L * worker) % kLoginEvery == kLoginEvery - 1) {
            tally.requests += 2;
            auto login = answered([&] {
                return client->Post("/editor/api/login",
                    std::string("{\"email\": \"") + kTeacher + "\", \"password\": \"" + kPassword + "\"}",
                    "application/json");
            });
            if (!login || login->status != 200) {
                failed(login ? "login status " + std::to_string(login->status) : "login transport");
                continue;
            }
            const auto cookie = login->get_header_value("Set-Cookie");
            auto session = answered(
                [&] { return client->Get("/editor/api/session", {{"Cookie", cookie.substr(0, cookie.find(';'))}}); });
            if (!session || session->status != 200)
                failed(session ? "session status " + std::to_string(session->status) : "session transport");
            continue;
        }
        ++tally.requests;
        const auto asked = std::chrono::steady_clock::now();
        httplib::Result res = answered(send);
        const long waited = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked).count());
        for (long seen = tally.slowestMs; waited > seen && !tally.slowestMs.compare_exchange_weak(seen, waited);) {
        }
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
    // A server that is killed leaves its connections to fail on their next write, not this process.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    if (const auto stop = platform::cli::readArguments("vilmora-platform-load", optionTable(options), argc, argv))
        return *stop;
    if (options.database == "sqlite" && options.servers > 1) {
        std::cerr << "vilmora-platform-load: several servers share a PostgreSQL database, not an SQLite file\n";
        return 2;
    }
    if (options.killOne && options.servers < 2) {
        std::cerr << "vilmora-platform-load: --kill-one needs --servers 2 or more\n";
        return 2;
    }

    char pattern[] = "/tmp/vilmora-load-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::cerr << "vilmora-platform-load: cannot create a temp folder\n";
        return 2;
    }
    const fs::path data = pattern;
    std::unique_ptr<db::ThrowawayPostgresql> postgresql;
    std::string location = (data / "platform.db").string();
    if (options.database == "postgresql") {
        if (!db::ThrowawayPostgresql::serverPrograms()) {
            std::cerr << "vilmora-platform-load: PostgreSQL is not installed (Debian package postgresql)\n";
            return kNoPostgresql;
        }
        auto started = db::ThrowawayPostgresql::start(db::Durability::Full);
        auto created = started ? (*started)->createDatabase() : platform::Result<std::string>(started.error());
        if (!created) {
            std::cerr << "vilmora-platform-load: " << created.message() << "\n";
            return 2;
        }
        postgresql = std::move(*started);
        location = *created;
    }

    // The teacher whose logins are part of the load, made before any server starts.
    {
        auto database = db::openDatabase(location);
        auto hash = editor::hashPassword(kPassword);
        auto made = database && hash ? editor::AccountStore(**database).create(kTeacher, editor::Role::Teacher, *hash)
                                     : platform::Result<std::int64_t>(platform::Error{"cannot open the database"});
        if (!made) {
            std::cerr << "vilmora-platform-load: " << made.message() << "\n";
            return 2;
        }
    }

    vilmora::load::ServerProcesses processes(VILMORA_PLATFORM_BINARY, data, VILMORA_WEBPLATFORM_CONTENT, location);
    for (int n = 0; n < options.servers; ++n) {
        std::string error;
        if (!processes.startOne(error)) {
            std::cerr << "vilmora-platform-load: " << error << "\n";
            return 2;
        }
    }
    auto certificates = Certificates::loadOrCreate(data);
    if (!certificates) {
        std::cerr << "vilmora-platform-load: " << certificates.message() << "\n";
        return 2;
    }

    Tally tally;
    const auto began = std::chrono::steady_clock::now();
    const auto until = began + std::chrono::seconds(options.seconds);
    const auto ports = processes.ports();
    std::vector<std::thread> workers;
    for (int w = 0; w < options.connections; ++w)
        workers.emplace_back(drive, std::cref(ports), certificates->root(), w, until, std::ref(tally));
    if (options.killOne) {
        std::this_thread::sleep_until(began + std::chrono::seconds(options.seconds) / 2);
        processes.kill(0);
    }
    for (auto& worker : workers)
        worker.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    processes.stopAll();

    std::map<std::string, long> stored;
    long others = 0;
    std::string check = "unopenable";
    if (auto database = db::openDatabase(location)) {
        if (auto forms = db::ReceivedStore(**database).forms()) {
            for (const auto& form : *forms) {
                const auto tag = form.value(form.path == "saveEstatistica" ? "historico" : "nome_sensor");
                if (tag && tag->rfind("carga-", 0) == 0)
                    ++stored[*tag];
                else
                    ++others;
            }
        }
        auto answer = (*database)->integrityCheck();
        check = answer ? *answer : answer.message();
    }

    long duplicates = 0, missing = 0, storedCount = 0;
    for (const auto& [tag, count] : stored) {
        storedCount += count;
        duplicates += count > 1 ? count - 1 : 0;
    }
    for (const auto& tag : tally.acknowledged)
        missing += stored.count(tag) == 0;
    // A stored upload that was never acknowledged is told apart from a duplicate.
    const long unacknowledged = static_cast<long>(stored.size()) - (static_cast<long>(tally.acknowledged.size()) - missing);

    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f", static_cast<double>(tally.acknowledged.size()) / seconds);
    std::cout << "requests=" << tally.requests << " errors=" << tally.errors << " retried=" << tally.retried
              << " acknowledged=" << tally.acknowledged.size() << " stored=" << storedCount
              << " duplicates=" << duplicates << " missing=" << missing << " unacknowledged=" << unacknowledged + others
              << " integrity=" << (check == "ok" ? "ok" : "failed") << " servers=" << options.servers
              << " database=" << options.database << " uploads_per_s=" << rate << " slowest_ms=" << tally.slowestMs << "\n";
    for (const auto& [kind, count] : tally.errorKinds)
        std::cerr << "error " << kind << ": " << count << "\n";
    if (check != "ok")
        std::cerr << "integrity check: " << check << "\n";
    postgresql.reset();
    std::error_code ignored;
    fs::remove_all(data, ignored);
    const bool sound = tally.errors == 0 && duplicates == 0 && missing == 0 && check == "ok";
    return sound ? 0 : 1;
}
