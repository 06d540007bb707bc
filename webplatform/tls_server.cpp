/*
 * Serves HTTPS connections, one pool task for each. The library hands a socket to a pool thread,
 * which runs process_and_close_socket: count the client in, do the TLS handshake, answer requests
 * one after another, close the socket, count the client out. The pool and the connection counts
 * are guarded by separate mutexes. A successful admit must be matched by exactly one release, made
 * after the socket is closed.
 */
#include "tls_server.h"

#include "tls_stream.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

namespace vilmora::webplatform {

namespace {

// Runs each task on an idle thread, or on a new one while fewer than `limit` exist; a task runs a
// whole connection, so the pool grows with the open connections instead of bounding them.
class GrowingPool final : public httplib::TaskQueue {
public:
    explicit GrowingPool(std::size_t limit) : m_limit(limit) {}
    ~GrowingPool() override { shutdown(); }

    void enqueue(std::function<void()> task) override
    {
        bool spawn = false;
        {
            platform::Lock lock(m_mutex);
            m_tasks.push_back(std::move(task));
            // The new task is already in m_tasks, and a thread that was notified but has not run
            // yet still counts in m_idle, so comparing the two tells whether the waiting threads
            // suffice: one idle thread and two queued tasks give 1 < 2, and another thread starts.
            spawn = m_idle < m_tasks.size() && m_threads.size() < m_limit;
            if (spawn)
                m_threads.emplace_back([this] { work(); });
        }
        m_ready.notify_one();
    }

    void shutdown() override
    {
        std::vector<std::thread> threads;
        {
            platform::Lock lock(m_mutex);
            m_stopping = true;
            // Swapped out so that the joins run without the mutex, which the workers need in order
            // to finish. A second call, such as the destructor's, finds no threads left to join.
            threads.swap(m_threads);
        }
        m_ready.notify_all();
        for (auto& thread : threads)
            thread.join();
    }

private:
    void work()
    {
        platform::Lock lock(m_mutex);
        while (true) {
            ++m_idle;
            lock.wait(m_ready, [&]() VILMORA_REQUIRES(m_mutex) { return m_stopping || !m_tasks.empty(); });
            --m_idle;
            // Waking with nothing queued means the pool is stopping; tasks queued before the stop
            // are still run first.
            if (m_tasks.empty())
                return;
            auto task = std::move(m_tasks.front());
            m_tasks.pop_front();
            // Released while the task runs, since a connection may last long and other threads
            // need the mutex to queue or take tasks.
            lock.unlock();
            task();
            lock.lock();
        }
    }

    const std::size_t m_limit;
    platform::Mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_tasks VILMORA_GUARDED_BY(m_mutex);
    std::vector<std::thread> m_threads VILMORA_GUARDED_BY(m_mutex);
    std::size_t m_idle VILMORA_GUARDED_BY(m_mutex) = 0;
    bool m_stopping VILMORA_GUARDED_BY(m_mutex) = false;
};

std::string peerAddress(socket_t sock)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return {};
    char host[NI_MAXHOST] = {};
    // The numeric form is asked for, so no name lookup delays the connection.
    getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
    return host;
}

// Closing a socket that still holds unread data from the client resets the connection, and the client
// may lose the answer it was sent. So the sending side closes first and what the client still sends
// is read away, for a short while.
void closeLingering(socket_t sock)
{
    ::shutdown(sock, SHUT_WR);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    std::size_t drained = 0;
    char buffer[16384];
    // Gives up after 2 seconds or 8 MiB (8388608 bytes), whichever comes first, so a client that
    // keeps sending cannot hold the thread.
    while (drained < (std::size_t{8} << 20)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd entry{sock, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0)
            break;
        const auto got = ::recv(sock, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        drained += static_cast<std::size_t>(got);
    }
    ::close(sock);
}

} // namespace

TlsServer::TlsServer(const std::function<bool(SSL_CTX&)>& configure, ConnectionLimits limits) : m_limits(limits)
{
    m_context = SSL_CTX_new(TLS_server_method());
    if (m_context) {
        SSL_CTX_set_options(m_context, SSL_OP_NO_COMPRESSION | SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION);
        SSL_CTX_set_mode(m_context, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        m_valid = configure(*m_context);
    }
    const std::size_t threads = m_limits.total;
    // Captures the number rather than `this`; the library owns the pool that is returned and
    // deletes it.
    new_task_queue = [threads] { return new GrowingPool(threads); };
}

TlsServer::~TlsServer()
{
    SSL_CTX_free(m_context);
}

bool TlsServer::is_valid() const
{
    return m_valid;
}

int TlsServer::bind(const std::string& host, int port)
{
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    // Calling listen again on the bound socket replaces the queue length the library gave it.
    if (bound > 0 && ::listen(svr_sock_, SOMAXCONN) != 0)
        return -1;
    return bound;
}

std::size_t TlsServer::openConnections() const
{
    platform::Lock lock(m_mutex);
    return m_open;
}

bool TlsServer::admit(const std::string& address)
{
    platform::Lock lock(m_mutex);
    // The lookup creates a zero count for a new address. If the connection is then refused, that
    // entry is erased again, so the map keeps only addresses with open connections.
    auto& fromAddress = m_perAddress[address];
    if (m_open >= m_limits.total || fromAddress >= m_limits.perAddress) {
        if (fromAddress == 0)
            m_perAddress.erase(address);
        return false;
    }
    ++fromAddress;
    ++m_open;
    return true;
}

void TlsServer::release(const std::string& address)
{
    platform::Lock lock(m_mutex);
    --m_open;
    if (--m_perAddress[address] == 0)
        m_perAddress.erase(address);
}

bool TlsServer::process_and_close_socket(socket_t sock)
{
    // Taken before the other work, so the handshake and the first request's headers share one
    // budget: of 10 s, a handshake lasting 4 s leaves 6 s for the headers.
    const auto accepted = TlsStream::Clock::now();
    const std::string address = peerAddress(sock);
    if (!admit(address)) {
        ::close(sock);
        return false;
    }
    // TlsStream relies on this: OpenSSL must return "want read" or "want write" instead of
    // blocking, so that the waiting happens in a poll with a limit.
    fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK);
    const int on = 1;
    setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    bool served = false;
    bool unread = true; // whether the client may still be sending
    SSL* ssl = SSL_new(m_context);
    if (ssl && SSL_set_fd(ssl, sock) == 1) {
        TlsStream stream(ssl, sock, m_limits.ioTimeout, [this] { return svr_sock_ == INVALID_SOCKET; });
        if (stream.handshake(accepted + m_limits.headersDeadline)) {
            for (std::size_t count = 0; count < m_limits.requestsPerConnection; ++count) {
                // The first request's headers are due by the deadline counted from the accept; later
                // ones by the deadline counted from their first byte.
                const auto limit = count == 0
                    ? std::chrono::duration_cast<std::chrono::milliseconds>(
                          accepted + m_limits.headersDeadline - TlsStream::Clock::now())
                    : m_limits.keepAlive;
                if (!stream.waitForRequest(limit))
                    break;
                stream.expectHeadersBy(count == 0 ? accepted + m_limits.headersDeadline
                                                  : TlsStream::Clock::now() + m_limits.headersDeadline);
                bool closed = false;
                // True for the final permitted request (count 999 of 1000), so that the library
                // ends the connection with this answer.
                const bool last = count + 1 == m_limits.requestsPerConnection;
                served = process_request(stream, last, closed, [](httplib::Request&) {});
                // Becomes false only after a request that was served with its body fully read. A
                // connection that fails earlier is closed lingeringly; one that goes idle after
                // such a request is closed at once.
                unread = !served || stream.bodyLeftUnread();
                if (!served || closed || unread)
                    break;
            }
            SSL_shutdown(ssl);
        }
    }
    // Leaves the descriptor open, because SSL_set_fd does not pass on its ownership; a null
    // pointer is accepted too.
    SSL_free(ssl);
    if (unread) {
        closeLingering(sock);
    } else {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }
    // Comes after the close, so a connection that is still lingering keeps counting against the
    // limits.
    release(address);
    return served;
}

} // namespace vilmora::webplatform
