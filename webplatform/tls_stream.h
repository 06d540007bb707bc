#pragma once
// One TLS connection as the HTTP library's Stream, over a non-blocking socket: every wait is a poll
// with a limit, so a client that sends a byte now and then (or part of a TLS record) cannot hold a
// read past the deadline of the request's headers.

#include "request_head.h"

#include <httplib.h>

#include <chrono>
#include <string>

namespace vilmora::webplatform {

class TlsStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    TlsStream(SSL* ssl, socket_t sock, std::chrono::milliseconds ioTimeout) : m_ssl(ssl), m_sock(sock), m_io(ioTimeout) {}

    // Until the blank line that ends a request's headers has been read, no read waits past `deadline`.
    void expectHeadersBy(Clock::time_point deadline);
    // Whether the last request's body (by its Content-Length; a chunked one counts as unread) was
    // left partly unread by its handler: the connection must then close, or the rest would be taken
    // for the next request.
    bool bodyLeftUnread() const { return m_request.bodyLeftUnread(); }
    // The TLS handshake, by the same deadline.
    bool handshake(Clock::time_point deadline);
    // Waits (at most `limit`) for the next request's first byte; false on close, error or silence.
    bool waitForRequest(std::chrono::milliseconds limit, const std::function<bool()>& stopping);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return m_sock; }

private:
    // Waits for the socket to be ready for `events` until `until`; true when it is.
    bool waitFor(short events, Clock::time_point until) const;
    Clock::time_point readLimit() const;

    SSL* m_ssl;
    socket_t m_sock;
    std::chrono::milliseconds m_io;
    Clock::time_point m_headersDeadline = Clock::time_point::max();
    bool m_expecting = false; // a request is being read
    RequestHead m_request;
};

} // namespace vilmora::webplatform
