#pragma once
// Connections handed out one thread at a time: a transaction takes one, uses it with no lock of ours
// held, and gives it back. New connections are opened while fewer than the limit exist.

#include "platform/result.h"
#include "platform/thread_safety.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <vector>

namespace vilmora::webplatform::db {

template <typename Connection>
class ConnectionPool {
public:
    using Opener = std::function<platform::Result<std::unique_ptr<Connection>>()>;

    ConnectionPool(Opener open, std::size_t limit) : m_open(std::move(open)), m_limit(limit) {}

    // A connection, waiting while all of them are in use.
    platform::Result<std::unique_ptr<Connection>> take()
    {
        {
            platform::Lock lock(m_mutex);
            lock.wait(m_available, [&]() VILMORA_REQUIRES(m_mutex) { return !m_idle.empty() || m_opened < m_limit; });
            if (!m_idle.empty()) {
                auto connection = std::move(m_idle.back());
                m_idle.pop_back();
                return connection;
            }
            ++m_opened;
        }
        auto opened = m_open();
        if (!opened)
            forget();
        return opened;
    }

    void give(std::unique_ptr<Connection> connection)
    {
        {
            platform::Lock lock(m_mutex);
            m_idle.push_back(std::move(connection));
        }
        m_available.notify_one();
    }

    // A connection that broke is dropped; another may be opened in its place.
    void forget()
    {
        {
            platform::Lock lock(m_mutex);
            --m_opened;
        }
        m_available.notify_one();
    }

private:
    Opener m_open;
    const std::size_t m_limit;
    platform::Mutex m_mutex;
    std::condition_variable m_available;
    std::vector<std::unique_ptr<Connection>> m_idle VILMORA_GUARDED_BY(m_mutex);
    std::size_t m_opened VILMORA_GUARDED_BY(m_mutex) = 0;
};

} // namespace vilmora::webplatform::db
