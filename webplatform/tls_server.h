#pragma once
// The platform's HTTPS server: the HTTP library's routing and request parsing over connections that
// this class accepts and runs itself, so that slow or silent clients cannot take the server from the
// others. Each connection has a thread of its own from a pool that grows with the connections (the
// pool is not the limit on open connections); the TLS handshake and a request's headers must arrive
// within a deadline whatever their pace; idle connections close after a short keep-alive; and each
// client address may hold only so many connections at once.

#include "platform/thread_safety.h"

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace vilmora::webplatform {

struct ConnectionLimits {
    std::chrono::milliseconds headersDeadline{10'000}; // from accept, or from a request's first byte
    std::chrono::milliseconds keepAlive{5'000};         // idle time allowed between requests
    std::chrono::milliseconds ioTimeout{10'000};        // one read of a body, or one write, at most
    std::size_t perAddress = 256;                       // open connections from one client address
    std::size_t total = 4096;                           // open connections in all (threads)
    std::size_t requestsPerConnection = 1000;
};

class TlsServer : public httplib::Server {
public:
    // `configure` sets the certificate chain on the context; is_valid() is false when it fails.
    TlsServer(const std::function<bool(SSL_CTX&)>& configure, ConnectionLimits limits);
    ~TlsServer() override;

    bool is_valid() const override;

    // Binds `host` on `port` (0: any free port) with a listen queue long enough for bursts of
    // connections (the library's own is 5, which drops connection attempts under load). Answers the
    // port, or -1.
    int bind(const std::string& host, int port);

    // Connections open now: all, and from one address.
    std::size_t openConnections() const;

private:
    bool process_and_close_socket(socket_t sock) override;
    bool admit(const std::string& address);
    void release(const std::string& address);

    SSL_CTX* m_context = nullptr;
    bool m_valid = false;
    const ConnectionLimits m_limits;
    mutable platform::Mutex m_mutex;
    std::map<std::string, std::size_t> m_perAddress VILMORA_GUARDED_BY(m_mutex);
    std::size_t m_open VILMORA_GUARDED_BY(m_mutex) = 0;
};

} // namespace vilmora::webplatform
