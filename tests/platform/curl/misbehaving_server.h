/*
 * The constructor opens the port and starts the thread, which waits for a connection, answers it
 * and closes it before taking the next. The destructor raises the stop flag, wakes the listener
 * and joins the thread. That flag is the one member changed while both threads run, hence the
 * atomic; the rest is set before the thread starts.
 */
#pragma once
// A plain-HTTP server on 127.0.0.1 that misbehaves on purpose, one connection at a time, in its own
// thread: it reads the request's headers and then answers in the chosen bad way.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace curltest {

enum class Misbehaviour {
    StallAfterHeaders, // a 200 with its headers, then nothing, for ever
    EndlessBody,       // a 200 without a length, then bytes for ever
    HugeLength,        // announces 1 PB, then bytes for ever
    ShortBody,         // announces 1000 bytes, sends 10 and closes
};

class MisbehavingServer {
public:
    explicit MisbehavingServer(Misbehaviour how) : m_how(how)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0, so the system picks a free one, and getsockname reads it back for
        // url().
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listen, 4);
        socklen_t length = sizeof address;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Started last: the socket already listens, so a client that connects at once is queued
        // until the thread accepts it.
        m_thread = std::thread([this] { serve(); });
    }
    ~MisbehavingServer()
    {
        // The flag goes first so the loops see it, and the close comes after the join so the
        // thread does not use a descriptor that is already closed.
        m_stop = true;
        ::shutdown(m_listen, SHUT_RDWR);
        m_thread.join();
        ::close(m_listen);
    }

    std::string url(const std::string& path = "/pacote.zip") const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    // Polls in steps of 50 ms, so a raised stop flag is noticed soon even when nothing arrives. An
    // error or hang-up also counts as readable; the following accept or recv then reports it.
    bool waitReadable(int fd) const
    {
        while (!m_stop) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0)
                return true;
        }
        return false;
    }

    void serve()
    {
        while (waitReadable(m_listen)) {
            const int client = ::accept(m_listen, nullptr, nullptr);
            if (client < 0)
                return;
            answer(client);
            ::close(client);
        }
    }

    // Without MSG_NOSIGNAL, writing to a client that hung up would raise SIGPIPE, which by default
    // ends the whole test process.
    void send(int client, const std::string& text) const { (void)::send(client, text.data(), text.size(), MSG_NOSIGNAL); }

    void answer(int client)
    {
        std::string request;
        char buffer[4096];
        // The headers may arrive in pieces, so they are collected until the blank line that ends
        // them.
        while (request.find("\r\n\r\n") == std::string::npos && waitReadable(client)) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        const std::string chunk(64 * 1024, 'x');
        switch (m_how) {
        case Misbehaviour::StallAfterHeaders:
            send(client, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
            // Holds the connection open and silent until the destructor runs, even if the client
            // has left.
            while (!m_stop)
                ::usleep(20 * 1000);
            return;
        case Misbehaviour::EndlessBody:
            // With no length given, the body lasts until the connection closes, which here the
            // client has to bring about.
            send(client, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            break;
        case Misbehaviour::HugeLength:
            send(client, "HTTP/1.1 200 OK\r\nContent-Length: 1000000000000000\r\n\r\n");
            break;
        case Misbehaviour::ShortBody:
            send(client, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789");
            return;
        }
        // Ends when the client hangs up and send fails, or when the server is being stopped.
        while (!m_stop && ::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
        }
    }

    Misbehaviour m_how;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace curltest
