#pragma once
// A loopback HTTPS server for tests: 127.0.0.1 on a free port, in its own thread, presenting a given
// leaf with its intermediate. GET answers fixed replies by path; POST to any path echoes the body.

#include "support/tls/test_certs.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace testtls {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
};

struct ReceivedPost {
    std::string path;
    std::string contentType;
    std::string body;
};

class TlsServer {
public:
    // Serves `leaf` and, when given, `intermediate` as the chain above it. Listening starts at once.
    TlsServer(const TestCert& leaf, const TestCert* intermediate);
    ~TlsServer();
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    // Replies to GET `path` from now on; unknown paths answer 404.
    void serve(const std::string& path, Reply reply);
    int port() const { return m_port; }
    // "https://<host>:<port>" + path.
    std::string url(std::string_view path, std::string_view host = "localhost") const;
    ReceivedPost lastPost() const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Reply> m_replies;
    ReceivedPost m_lastPost;
    std::unique_ptr<httplib::SSLServer> m_server;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace testtls
