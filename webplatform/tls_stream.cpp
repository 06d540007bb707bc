/*
 * Turns OpenSSL's non-blocking calls into reads and writes with a time limit. Each operation tries
 * the SSL call first and, when OpenSSL wants the socket, polls in waitFor and tries again until
 * its limit passes. expectHeadersBy must be called before a request is read: it resets m_request,
 * which read then feeds, and readLimit consults both to choose between the header deadline and the
 * ordinary I/O time.
 */
#include "tls_stream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>

namespace vilmora::webplatform {

namespace {

void addressOf(const sockaddr_storage& address, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    // Another address family gives an empty text and leaves `port` as it was.
    ip = text;
}

} // namespace

void TlsStream::expectHeadersBy(Clock::time_point deadline)
{
    m_headersDeadline = deadline;
    m_expecting = true;
    m_request.reset();
}

bool TlsStream::waitFor(short events, Clock::time_point until) const
{
    while (true) {
        // Computed anew in each round, so a poll interrupted by a signal does not extend the wait.
        // Less than a millisecond left rounds down to 0 and counts as expired.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd entry{m_sock, events, 0};
        // The cap keeps the value within int; a wait of 2,500,000 ms simply takes three rounds.
        const int ready = ::poll(&entry, 1, static_cast<int>(std::min<long long>(left, 1'000'000)));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

TlsStream::Clock::time_point TlsStream::readLimit() const
{
    const auto io = Clock::now() + m_io;
    // While headers are still due, the earlier limit wins: with 3 s to the deadline and 10 s of
    // I/O time, a read waits at most 3 s. Once they are done, only the I/O time applies.
    return !m_expecting || m_request.headersDone() ? io : std::min(io, m_headersDeadline);
}

bool TlsStream::handshake(Clock::time_point deadline)
{
    while (true) {
        // SSL_get_error also looks at the thread's error queue, so an error left there by an
        // earlier call would be mistaken for a failure of this one.
        ERR_clear_error();
        const int done = SSL_accept(m_ssl);
        if (done == 1)
            return true;
        const int error = SSL_get_error(m_ssl, done);
        if (error == SSL_ERROR_WANT_READ) {
            if (!waitFor(POLLIN, deadline))
                return false;
        } else if (error == SSL_ERROR_WANT_WRITE) {
            if (!waitFor(POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
}

bool TlsStream::waitForRequest(std::chrono::milliseconds limit, const std::function<bool()>& stopping)
{
    // Bytes that OpenSSL has already decrypted no longer show on the socket, so a poll alone could
    // wait for a request that is already here.
    if (SSL_pending(m_ssl) > 0)
        return true;
    // Looked at in slices, so that a server being stopped is noticed soon.
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        if (stopping())
            return false;
        if (waitFor(POLLIN, std::min(until, Clock::now() + std::chrono::milliseconds(200))))
            return true;
    }
    return false;
}

bool TlsStream::is_readable() const
{
    return SSL_pending(m_ssl) > 0 || waitFor(POLLIN, readLimit());
}

bool TlsStream::is_writable() const
{
    return waitFor(POLLOUT, Clock::now() + m_io);
}

ssize_t TlsStream::read(char* ptr, size_t size)
{
    // Fixed once for the whole call, so parts of a TLS record that trickle in do not renew the
    // time allowed.
    const auto limit = readLimit();
    while (true) {
        ERR_clear_error();
        const int got = SSL_read(m_ssl, ptr, static_cast<int>(std::min<size_t>(size, 1 << 30)));
        if (got > 0) {
            // Lets m_request follow the headers and body; readLimit and bodyLeftUnread depend on
            // its seeing what was read.
            m_request.feed(ptr, static_cast<std::size_t>(got));
            return got;
        }
        const int error = SSL_get_error(m_ssl, got);
        // The client ended the TLS session properly, which is reported as end of stream rather
        // than as an error.
        if (error == SSL_ERROR_ZERO_RETURN)
            return 0;
        // A read may also need to write, and a write to read, because TLS exchanges messages of
        // its own.
        const bool waited = error == SSL_ERROR_WANT_READ ? waitFor(POLLIN, limit)
            : error == SSL_ERROR_WANT_WRITE              ? waitFor(POLLOUT, limit)
                                                         : false;
        if (!waited)
            return -1;
    }
}

ssize_t TlsStream::write(const char* ptr, size_t size)
{
    // One limit covers the whole buffer, however many SSL_write calls it takes. If it passes, the
    // answer is -1 even when some pieces were already sent.
    const auto limit = Clock::now() + m_io;
    size_t written = 0;
    while (written < size) {
        ERR_clear_error();
        const int put = SSL_write(m_ssl, ptr + written, static_cast<int>(std::min<size_t>(size - written, 1 << 30)));
        if (put > 0) {
            written += static_cast<size_t>(put);
            continue;
        }
        const int error = SSL_get_error(m_ssl, put);
        const bool waited = error == SSL_ERROR_WANT_WRITE ? waitFor(POLLOUT, limit)
            : error == SSL_ERROR_WANT_READ                ? waitFor(POLLIN, limit)
                                                          : false;
        if (!waited)
            return -1;
    }
    return static_cast<ssize_t>(written);
}

void TlsStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // On failure both arguments keep the values the caller gave them.
    if (getpeername(m_sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        addressOf(address, ip, port);
}

void TlsStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(m_sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        addressOf(address, ip, port);
}

} // namespace vilmora::webplatform
