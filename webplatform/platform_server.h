#pragma once
// vilmora-platform's server: packs the content, opens the database and the certificate chain, and
// answers HTTPS on 127.0.0.1 from a thread of its own.

#include "certificates.h"
#include "db/catalogue_store.h"
#include "db/received_store.h"
#include "db/sql_database.h"
#include "editor/passwords.h"
#include "publisher.h"
#include "tls_server.h"
#include "platform/result.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace vilmora::webplatform {

struct ServerConfig {
    int port = 0; // 0 picks a free port
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    // Time stamped on received forms; the system clock when empty.
    std::function<std::chrono::system_clock::time_point()> now;
    // Receives one line per request ("GET /api/getjogoslg_2/0 200 512"); stderr when empty.
    std::function<void(const std::string&)> requestLog;
    // A request whose body is longer is refused with 413 before it is read.
    std::size_t maxBodyBytes = std::size_t{8} << 20;
    // An SQLite file or a postgresql:// URI; empty means <dataDir>/platform.db.
    std::string database;
    // Deadlines and bounds of the connections (see TlsServer).
    ConnectionLimits limits;
    // The address to listen on: loopback unless a deployment puts the server behind a load balancer.
    std::string host = "127.0.0.1";
    // The editor's pages and Leaflet; the source tree's and Debian's when empty.
    std::filesystem::path editorPagesDir;
    std::filesystem::path leafletDir;
    // The cost of the accounts' password hashes (tests make accounts at the minimum cost).
    editor::HashCost passwordCost = editor::HashCost::Interactive;
};

// Where the server keeps its records: `database`, or the SQLite file in the data folder.
std::string databaseLocation(const ServerConfig& config);

class PlatformServer {
public:
    // Everything is ready, and the port bound, when this returns.
    static platform::Result<std::unique_ptr<PlatformServer>> start(ServerConfig config);
    ~PlatformServer();
    PlatformServer(const PlatformServer&) = delete;
    PlatformServer& operator=(const PlatformServer&) = delete;

    int port() const;
    std::size_t openConnections() const;
    const Certificates& certificates() const;
    const PublishedContent& content() const;
    db::SqlDatabase& database();
    db::ReceivedStore& received();

    // Stops answering and joins the server thread; safe to call more than once.
    void stop();

private:
    struct State;
    explicit PlatformServer(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

} // namespace vilmora::webplatform
