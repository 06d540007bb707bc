#pragma once
// The transaction loop both back ends share: take a connection, begin, run the work, commit or roll
// back, give the connection back, and start again after a short pause when the database reported
// contention (busy, a serialisation failure, a deadlock).

#include "connection_pool.h"
#include "sql_database.h"

#include <chrono>
#include <random>
#include <thread>

namespace vilmora::webplatform::db {

// What a back end's connection offers the loop; it is also the Session handed to the work.
class PooledConnection : public Session {
public:
    virtual platform::Result<void> begin() = 0;
    virtual platform::Result<void> commit() = 0;
    virtual void rollback() = 0;
    // Whether the last failure was contention that a fresh attempt may not meet.
    bool contended() const { return m_contended; }
    // Whether the connection itself is gone (it is then dropped from the pool).
    virtual bool broken() const { return false; }
    void clearFailure() { m_contended = false; }

protected:
    void markContended() { m_contended = true; }

private:
    bool m_contended = false;
};

inline constexpr int kTransactionAttempts = 12;

template <typename Connection>
platform::Result<void> runTransaction(
    ConnectionPool<Connection>& pool, const std::function<platform::Result<void>(Session&)>& work)
{
    thread_local std::minstd_rand jitter{std::random_device{}()};
    platform::Result<void> outcome;
    for (int attempt = 1; attempt <= kTransactionAttempts; ++attempt) {
        auto connection = VILMORA_TRY(pool.take());
        connection->clearFailure();
        const auto begun = connection->begin();
        bool retry = !begun && (connection->contended() || connection->broken());
        outcome = begun;
        if (begun) {
            outcome = work(*connection);
            if (outcome)
                outcome = connection->commit();
            if (!outcome)
                connection->rollback();
            retry = !outcome && connection->contended();
        }
        if (connection->broken())
            pool.forget();
        else
            pool.give(std::move(connection));
        if (outcome || !retry)
            return outcome;
        const int pause = 1 + static_cast<int>(jitter() % static_cast<unsigned>(5 * attempt));
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
    return outcome;
}

} // namespace vilmora::webplatform::db
