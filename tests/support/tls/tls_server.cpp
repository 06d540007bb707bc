/*
 * Runs an HTTPS server on a loopback port inside the test process. The constructor loads the
 * certificates, registers one catch-all handler for GET and one for POST, binds, and then hands
 * the accept loop to a thread. The handlers run on the server's threads while the test calls
 * serve() and lastPost(), so one mutex guards the reply map and the last POST.
 */
#include "support/tls/tls_server.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <stdexcept>

namespace testtls {

TlsServer::TlsServer(const TestCert& leaf, const TestCert* intermediate)
{
    X509* leafCert = static_cast<X509*>(leaf.x509());
    EVP_PKEY* leafKey = static_cast<EVP_PKEY*>(leaf.privateKey());
    X509* chainCert = intermediate ? static_cast<X509*>(intermediate->x509()) : nullptr;
    // OpenSSL takes its own reference to the leaf, its key and the chain certificate here, so the
    // context does not depend on the TestCert objects afterwards.
    m_server = std::make_unique<httplib::SSLServer>([=](SSL_CTX& ctx) {
        return SSL_CTX_use_certificate(&ctx, leafCert) == 1 && SSL_CTX_use_PrivateKey(&ctx, leafKey) == 1
            && (chainCert == nullptr || SSL_CTX_add1_chain_cert(&ctx, chainCert) == 1);
    });
    if (!m_server->is_valid())
        throw std::runtime_error("test TLS server: bad certificate setup");

    m_server->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_replies.find(req.path);
        if (found == m_replies.end()) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        res.status = found->second.status;
        res.set_content(found->second.body, found->second.contentType.c_str());
    });
    m_server->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
        const std::lock_guard lock(m_mutex);
        m_lastPost = {req.path, req.get_header_value("Content-Type"), req.body};
        res.set_content(req.body, "text/plain");
    });

    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("test TLS server: cannot bind 127.0.0.1");
    // Binding comes before the thread starts, so m_port is final by then and port() and url() can
    // read it without the lock.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // The socket already listens; wait for the accept loop so that stop() cannot miss it.
    while (!m_server->is_running())
        std::this_thread::yield();
}

TlsServer::~TlsServer()
{
    // stop() ends listen_after_bind(); the join then keeps the map and mutex alive until the loop
    // is done with them.
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

void TlsServer::serve(const std::string& path, Reply reply)
{
    const std::lock_guard lock(m_mutex);
    m_replies[path] = std::move(reply);
}

std::string TlsServer::url(std::string_view path, std::string_view host) const
{
    return "https://" + std::string(host) + ":" + std::to_string(m_port) + std::string(path);
}

ReceivedPost TlsServer::lastPost() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastPost;
}

} // namespace testtls
