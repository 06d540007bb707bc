/*
 * Runs the transfers of all requests on one worker thread and exchanges work with the main thread
 * through lists guarded by m_mutex. The worker alone uses the multi handle while it runs, apart
 * from curl_multi_wakeup(), which other threads may call; additions and removals are therefore
 * queued. Ended transfers and certificate questions wait in lists until deliver() takes them.
 * m_changed signals every kind of change, so each waiter tests its own condition.
 */
#include "platform/curl/multi.h"

#include "platform/curl/curl_request.h"

#include <algorithm>

namespace platform::curl {

Multi::Multi()
{
    static std::once_flag once;
    // Global setup runs once per process, and CurlHttp builds its Multi before a request creates
    // an easy handle.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_handle = curl_multi_init();
    if (m_handle != nullptr)
        m_worker = std::thread([this] { run(); });
}

Multi::~Multi()
{
    {
        std::lock_guard lock(m_mutex);
        // Setting the flag under the mutex keeps a waiting certificate question from missing it.
        // The worker is joined before the handle is touched here, as it may still be inside
        // libcurl.
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_worker.joinable()) {
        curl_multi_wakeup(m_handle);
        m_worker.join();
    }
    for (const auto& [easy, request] : m_running)
        curl_multi_remove_handle(m_handle, easy);
    if (m_handle != nullptr)
        curl_multi_cleanup(m_handle);
}

void Multi::add(CURL* easy, CurlRequest* request)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_handle == nullptr) {
            // The failure goes through the finished list, so the request ends in deliver() like
            // any other.
            m_finished.emplace_back(request, CURLE_FAILED_INIT);
            return;
        }
        m_toAdd.emplace_back(easy, request);
    }
    curl_multi_wakeup(m_handle);
}

void Multi::remove(CURL* easy)
{
    // A transfer that has ended or is still queued is simply struck from its list. One the worker
    // holds needs its confirmation in m_removed; after that the caller may destroy the request and
    // its handle.
    std::unique_lock lock(m_mutex);
    const auto finished = std::find_if(m_finished.begin(), m_finished.end(),
                                       [&](const auto& f) { return f.first->easyHandle() == easy; });
    if (finished != m_finished.end()) {
        m_finished.erase(finished);
        return;
    }
    const auto queued = std::find_if(m_toAdd.begin(), m_toAdd.end(), [&](const auto& a) { return a.first == easy; });
    if (queued != m_toAdd.end()) {
        m_toAdd.erase(queued);
        return;
    }
    if (!m_worker.joinable())
        return;
    m_toRemove.push_back(easy);
    m_changed.notify_all(); // a certificate question of this transfer is refused at once
    curl_multi_wakeup(m_handle);
    m_changed.wait(lock, [&] { return std::find(m_removed.begin(), m_removed.end(), easy) != m_removed.end(); });
    m_removed.erase(std::find(m_removed.begin(), m_removed.end(), easy));
}

void Multi::deliver()
{
    std::vector<std::pair<CurlRequest*, CURLcode>> finished;
    std::vector<Question*> questions;
    {
        // The lists are taken out under the lock and worked through without it, so a certificate
        // handler may itself send a request, which locks the same mutex in add().
        std::lock_guard lock(m_mutex);
        finished.swap(m_finished);
        questions.swap(m_questions);
    }
    // The worker waits on each question while the request stays alive: the request's destructor
    // would first have to get through remove(), which refuses the question.
    for (Question* question : questions) {
        const bool verdict = question->request->judgeLeaf(question->leafDer);
        std::lock_guard lock(m_mutex);
        question->verdict = verdict;
        question->answered = true;
    }
    if (!questions.empty())
        m_changed.notify_all();
    for (const auto& [request, result] : finished)
        request->finish(result);
}

void Multi::wait(int maxMilliseconds)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(maxMilliseconds), [&] { return somethingToDeliver(); });
}

bool Multi::judgeOnMainThread(CurlRequest* request, std::span<const std::uint8_t> leafDer)
{
    // The question lives on the worker's stack and the list holds just its address, so it must be
    // answered or withdrawn before this returns.
    Question question{request, {leafDer.begin(), leafDer.end()}};
    std::unique_lock lock(m_mutex);
    const CURL* easy = request->easyHandle();
    // The entry in m_toRemove cannot vanish during the wait, because applyQueued() clears that
    // list on this same thread.
    const auto dropped = [&] { return std::find(m_toRemove.begin(), m_toRemove.end(), easy) != m_toRemove.end(); };
    if (dropped() || m_stop)
        return false;
    m_questions.push_back(&question);
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return question.answered || dropped() || m_stop; });
    if (!question.answered)
        std::erase(m_questions, &question);
    return question.answered && question.verdict;
}

// The caller must hold m_mutex; the unused parameter states that.
void Multi::applyQueued(std::unique_lock<std::mutex>& /*lock*/)
{
    for (const auto& [easy, request] : m_toAdd) {
        if (curl_multi_add_handle(m_handle, easy) == CURLM_OK)
            m_running[easy] = request;
        else
            m_finished.emplace_back(request, CURLE_FAILED_INIT);
    }
    m_toAdd.clear();
    if (!m_toRemove.empty()) {
        for (CURL* easy : m_toRemove) {
            if (m_running.erase(easy) > 0)
                curl_multi_remove_handle(m_handle, easy);
            // The transfer may have ended after remove() looked for it, so its result is dropped
            // here before deliver() could reach a destroyed request.
            std::erase_if(m_finished, [&](const auto& f) { return f.first->easyHandle() == easy; });
            m_removed.push_back(easy);
        }
        m_toRemove.clear();
        m_changed.notify_all();
    }
}

void Multi::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        applyQueued(lock);
        if (m_running.empty()) {
            lock.unlock();
            // A wakeup sent between the unlock and this call is not lost: it makes the poll return
            // at once.
            curl_multi_poll(m_handle, nullptr, 0, 1000, nullptr);
            lock.lock();
            continue;
        }
        // Callbacks run inside perform; they may wait on m_mutex (certificate questions).
        lock.unlock();
        int stillRunning = 0;
        curl_multi_perform(m_handle, &stillRunning);
        // Results are copied out first, since removing a handle invalidates its message.
        std::vector<std::pair<CURL*, CURLcode>> done;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(m_handle, &queued))
            if (message->msg == CURLMSG_DONE)
                done.emplace_back(message->easy_handle, message->data.result);
        lock.lock();
        for (const auto& [easy, result] : done) {
            const auto found = m_running.find(easy);
            if (found == m_running.end())
                continue;
            // The handle leaves libcurl's multi before the result is published, so finish() can
            // query it on the main thread.
            curl_multi_remove_handle(m_handle, easy);
            m_finished.emplace_back(found->second, result);
            m_running.erase(found);
        }
        if (!done.empty())
            m_changed.notify_all();
        // Work queued during the transfer step is handled before the thread sleeps again.
        if (!m_toAdd.empty() || !m_toRemove.empty())
            continue;
        lock.unlock();
        curl_multi_poll(m_handle, nullptr, 0, 1000, nullptr);
        lock.lock();
    }
}

} // namespace platform::curl
