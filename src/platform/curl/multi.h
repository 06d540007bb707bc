#pragma once
// The shared libcurl multi handle and the worker thread that drives it. Transfers run on the worker
// as fast as their sockets allow; everything the app sees — finished transfers and the certificate
// handler's verdicts — is handed over on the main thread by deliver(), called from Http::pump().
// Requests and the client each hold the Multi, so either may go first.
//
// Threads: only the worker touches the multi handle and m_running; the queues below are guarded by
// m_mutex, which is never held across a call into libcurl (a call may run the certificate hook,
// which takes it). The worker may wait for the main thread (a certificate question); the main
// thread waits for the worker only in remove(), and answers the questions that come meanwhile. A
// request's body and file are written by the worker while it runs and read by the main thread only
// once deliver() has handed it back.

#include "platform/thread_safety.h"

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform::curl {

class CurlRequest;

class Multi {
public:
    Multi();
    ~Multi();
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;

    // Main thread: starts a transfer on the worker.
    void add(CURL* easy, CurlRequest* request);
    // Main thread: detaches a transfer that has not been delivered (the request was dropped); returns
    // once the worker no longer touches it. Certificate questions of other transfers that arrive
    // meanwhile are answered here; this transfer's are refused.
    void remove(CURL* easy);
    // Main thread: finishes every transfer that has ended and answers the pending certificate
    // questions through each request's handler.
    void deliver();
    // Main thread: blocks for at most `maxMilliseconds` until there is something to deliver.
    void wait(int maxMilliseconds);

    // Worker thread, from the TLS verification: asks the main thread for the request's verdict on its
    // server leaf and waits for it. A request dropped meanwhile is refused.
    bool judgeOnMainThread(CurlRequest* request, std::span<const std::uint8_t> leafDer);

private:
    struct Question {
        CurlRequest* request;
        std::vector<std::uint8_t> leafDer;
        bool answered = false;
        bool verdict = false;
    };

    using Finished = std::vector<std::pair<CurlRequest*, CURLcode>>;

    void run();
    // Worker: adds and removes what the main thread queued, with no lock held during the calls.
    void applyQueued(std::vector<std::pair<CURL*, CurlRequest*>> toAdd, const std::vector<CURL*>& toRemove);
    // Worker: one round of transfers; answers those that ended.
    Finished perform();
    // Main thread: the handlers' verdicts on questions taken from the queue.
    void answer(const std::vector<std::shared_ptr<Question>>& questions) VILMORA_EXCLUDES(m_mutex);
    // The pending questions, except those of transfers being dropped.
    std::vector<std::shared_ptr<Question>> takeQuestions() VILMORA_REQUIRES(m_mutex);
    bool dropping(const CURL* easy) const VILMORA_REQUIRES(m_mutex);
    bool somethingToDeliver() const VILMORA_REQUIRES(m_mutex) { return !m_finished.empty() || !m_questions.empty(); }

    CURLM* m_handle;
    mutable platform::Mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<CURL*, CurlRequest*>> m_toAdd VILMORA_GUARDED_BY(m_mutex);
    // Dropped by the app; kept until the worker has let go of them.
    std::vector<CURL*> m_toRemove VILMORA_GUARDED_BY(m_mutex);
    std::vector<CURL*> m_removed VILMORA_GUARDED_BY(m_mutex); // acknowledged removals
    Finished m_finished VILMORA_GUARDED_BY(m_mutex);
    std::vector<std::shared_ptr<Question>> m_questions VILMORA_GUARDED_BY(m_mutex);
    bool m_stop VILMORA_GUARDED_BY(m_mutex) = false;
    std::unordered_map<CURL*, CurlRequest*> m_running; // worker only
    std::thread m_worker;
};

} // namespace platform::curl
