// Slow and silent clients cannot take the server from the others: each connection has its own
// thread, handshakes and headers have a deadline, and one address may hold only so many connections.

#include "platform_server.h"
#include "temp_dir.h"
#include "tls_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace vilmora::webplatform {
namespace {

// A TCP connection to 127.0.0.1:port from another loopback address, so that the clients of this test
// count against addresses of their own; -1 when it cannot be made.
int connectFrom(const char* source, int port)
{
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source, &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (::bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0
        || ::connect(sock, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        ::close(sock);
        return -1;
    }
    timeval limit{20, 0}; // a guard against a hang only
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    return sock;
}

// Whether the server closed the connection (rather than the guard running out).
bool closedByServer(int sock)
{
    char byte;
    while (true) {
        const auto got = ::recv(sock, &byte, 1, 0);
        if (got == 0)
            return true;
        if (got < 0)
            return errno == ECONNRESET;
    }
}

TEST(SlowClients, ThreeHundredSlowOrSilentConnectionsLeaveOthersServed)
{
    std::signal(SIGPIPE, SIG_IGN);
    testing::TempDir dir;
    ServerConfig config;
    config.dataDir = dir.path();
    config.contentDir = VILMORA_WEBPLATFORM_CONTENT;
    config.requestLog = [](const std::string&) {};
    config.limits.headersDeadline = std::chrono::milliseconds(1500);
    config.limits.perAddress = 100;
    auto started = PlatformServer::start(std::move(config));
    ASSERT_TRUE(started) << started.message();
    auto& server = **started;
    const int port = server.port();

    // 100 silent connections, 100 that stop inside the TLS handshake, 100 that send their request's
    // headers a byte at a time.
    std::vector<int> silent, stalled;
    for (int n = 0; n < 100; ++n) {
        silent.push_back(connectFrom("127.0.0.2", port));
        stalled.push_back(connectFrom("127.0.0.3", port));
        ASSERT_GE(silent.back(), 0);
        ASSERT_GE(stalled.back(), 0);
        const char partialHello[] = {0x16, 0x03, 0x01, 0x02, 0x00, 0x01};
        ASSERT_EQ(::send(stalled.back(), partialHello, sizeof partialHello, MSG_NOSIGNAL), 6);
    }
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    std::vector<std::pair<int, SSL*>> slow;
    for (int n = 0; n < 100; ++n) {
        const int sock = connectFrom("127.0.0.4", port);
        ASSERT_GE(sock, 0);
        SSL* ssl = SSL_new(context);
        SSL_set_fd(ssl, sock);
        ASSERT_EQ(SSL_connect(ssl), 1) << "handshake " << n;
        slow.emplace_back(sock, ssl);
    }
    std::atomic<bool> done{false};
    std::thread dribble([&] {
        const std::string request = "GET /api/getjogoslg_2/0 HTTP/1.1\r\nHost: localhost\r\nX-Pad: ";
        for (std::size_t at = 0; !done; ++at) {
            for (auto& [sock, ssl] : slow) {
                if (ssl)
                    (void)SSL_write(ssl, &request[at % request.size()], 1);
            }
            for (int pause = 0; pause < 5 && !done; ++pause)
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
    });
    EXPECT_GE(server.openConnections(), 250u);

    // Others are answered while those are open (the slowest answer is recorded, not judged); the
    // address that holds its bound gets no more.
    std::chrono::steady_clock::duration slowest{};
    for (int n = 0; n < 5; ++n) {
        const auto asked = std::chrono::steady_clock::now();
        auto client = testing::clientTrusting(server.certificates().root(), port);
        client->set_connection_timeout(5, 0);
        client->set_read_timeout(5, 0);
        auto res = client->Get("/api/getjogoslg_2/0");
        ASSERT_TRUE(res) << "request " << n << ": " << httplib::to_string(res.error());
        EXPECT_EQ(res->status, 200);
        slowest = std::max(slowest, std::chrono::steady_clock::now() - asked);
    }
    RecordProperty("slowest_answer_ms",
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count()));
    const int overBound = connectFrom("127.0.0.2", port);
    ASSERT_GE(overBound, 0);
    EXPECT_TRUE(closedByServer(overBound)) << "a connection over the address's bound";
    ::close(overBound);

    // Whatever their pace, they are closed at the deadline.
    EXPECT_TRUE(closedByServer(silent.front()));
    EXPECT_TRUE(closedByServer(stalled.front()));
    EXPECT_TRUE(closedByServer(slow.front().first));
    done = true;
    dribble.join();
    for (int sock : silent)
        ::close(sock);
    for (int sock : stalled)
        ::close(sock);
    for (auto& [sock, ssl] : slow) {
        SSL_free(ssl);
        ::close(sock);
    }
    SSL_CTX_free(context);
}

} // namespace
} // namespace vilmora::webplatform
