/*
 * Passes transfers between the main thread and one worker through queues guarded by one mutex.
 * add() and remove() queue work and wake the worker; run() applies it to the multi handle,
 * performs a round and publishes the results, which deliver() finishes. Certificate questions go
 * the other way: judgeOnMainThread() blocks the worker until an answer, a removal or shutdown
 * releases it. All condition waits share m_changed, so a waiter must recheck its own condition
 * after waking.
 */
#include "platform/curl/multi.h"

#include "platform/curl/curl_request.h"

#include <algorithm>

namespace platform::curl {

Multi::Multi()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_handle = curl_multi_init();
    // Without a handle no worker starts; add() then reports CURLE_FAILED_INIT and remove() has
    // nobody to wait for.
    if (m_handle != nullptr)
        m_worker = std::thread([this] { run(); });
}

Multi::~Multi()
{
    {
        platform::Lock lock(m_mutex);
        m_stop = true;
    }
    // The worker can sleep in two places: the notify ends a wait in judgeOnMainThread(), the
    // wakeup ends curl_multi_poll(). Both must come before the join.
    m_changed.notify_all();
    if (m_worker.joinable()) {
        curl_multi_wakeup(m_handle);
        m_worker.join();
    }
    // The worker has ended, so this thread may now use m_running. Easy handles must leave the
    // multi handle before it is cleaned up.
    for (const auto& [easy, request] : m_running)
        curl_multi_remove_handle(m_handle, easy);
    if (m_handle != nullptr)
        curl_multi_cleanup(m_handle);
}

void Multi::add(CURL* easy, CurlRequest* request)
{
    {
        platform::Lock lock(m_mutex);
        if (m_handle == nullptr) {
            m_finished.emplace_back(request, CURLE_FAILED_INIT);
            return;
        }
        m_toAdd.emplace_back(easy, request);
    }
    curl_multi_wakeup(m_handle);
}

void Multi::remove(CURL* easy)
{
    platform::Lock lock(m_mutex);
    // A transfer is looked for where the worker no longer holds it, then where it does not hold it
    // yet; otherwise the worker must let go of it and acknowledge that.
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
    lock.unlock();
    curl_multi_wakeup(m_handle);
    lock.lock();
    // The worker may be inside another transfer's certificate question and reach this removal only
    // once it is answered, so the questions are answered while waiting.
    for (;;) {
        const auto removed = std::find(m_removed.begin(), m_removed.end(), easy);
        if (removed != m_removed.end()) {
            m_removed.erase(removed);
            return;
        }
        const auto questions = takeQuestions();
        if (questions.empty()) {
            // The wait releases the mutex, and the loop then rechecks both the acknowledgement and
            // the questions, since any notify may have woken it.
            lock.wait(m_changed);
            continue;
        }
        lock.unlock();
        answer(questions);
        lock.lock();
    }
}

void Multi::deliver()
{
    Finished finished;
    std::vector<std::shared_ptr<Question>> questions;
    {
        platform::Lock lock(m_mutex);
        finished.swap(m_finished);
        questions = takeQuestions();
    }
    answer(questions);
    for (const auto& [request, result] : finished)
        request->finish(result);
}

// The worker waits on each question while the request stays alive: the request's destructor would
// first have to get through remove(), which refuses the question.
void Multi::answer(const std::vector<std::shared_ptr<Question>>& questions)
{
    for (const auto& question : questions) {
        const bool verdict = question->request->judgeLeaf(question->leafDer);
        // Locked only after the handler has answered, so the handler runs without the mutex. The
        // worker reads the verdict only once answered is true.
        platform::Lock lock(m_mutex);
        question->verdict = verdict;
        question->answered = true;
    }
    if (!questions.empty())
        m_changed.notify_all();
}

std::vector<std::shared_ptr<Multi::Question>> Multi::takeQuestions()
{
    std::vector<std::shared_ptr<Question>> taken;
    // Questions of dropped transfers stay queued here; judgeOnMainThread() erases its own when the
    // removal wakes it.
    std::erase_if(m_questions, [&](const auto& question) VILMORA_REQUIRES(m_mutex) {
        if (dropping(question->request->easyHandle()))
            return false;
        taken.push_back(question);
        return true;
    });
    return taken;
}

bool Multi::dropping(const CURL* easy) const
{
    return std::find(m_toRemove.begin(), m_toRemove.end(), easy) != m_toRemove.end();
}

void Multi::wait(int maxMilliseconds)
{
    platform::Lock lock(m_mutex);
    (void)lock.waitFor(m_changed, std::chrono::milliseconds(maxMilliseconds),
                       [&]() VILMORA_REQUIRES(m_mutex) { return somethingToDeliver(); });
}

bool Multi::judgeOnMainThread(CurlRequest* request, std::span<const std::uint8_t> leafDer)
{
    // Shared and holding its own copy of the bytes, because the main thread may still use the
    // question after the worker has stopped waiting.
    const auto question = std::make_shared<Question>(Question{request, {leafDer.begin(), leafDer.end()}});
    const CURL* easy = request->easyHandle();
    platform::Lock lock(m_mutex);
    // Checked before queueing, under the lock, so a removal or stop announced earlier is not
    // missed.
    if (dropping(easy) || m_stop)
        return false;
    m_questions.push_back(question);
    m_changed.notify_all();
    lock.wait(m_changed, [&]() VILMORA_REQUIRES(m_mutex) { return question->answered || dropping(easy) || m_stop; });
    if (!question->answered)
        std::erase(m_questions, question);
    return question->answered && question->verdict;
}

void Multi::applyQueued(std::vector<std::pair<CURL*, CurlRequest*>> toAdd, const std::vector<CURL*>& toRemove)
{
    Finished refused;
    for (const auto& [easy, request] : toAdd) {
        if (curl_multi_add_handle(m_handle, easy) == CURLM_OK)
            m_running[easy] = request;
        else
            refused.emplace_back(request, CURLE_FAILED_INIT);
    }
    // Closing a connection may finish its handshake and so ask the certificate hook, which refuses
    // these transfers while they are still listed in m_toRemove.
    for (CURL* easy : toRemove)
        if (m_running.erase(easy) > 0)
            curl_multi_remove_handle(m_handle, easy);
    if (refused.empty() && toRemove.empty())
        return;
    {
        platform::Lock lock(m_mutex);
        m_finished.insert(m_finished.end(), refused.begin(), refused.end());
        for (CURL* easy : toRemove) {
            // A transfer can end in perform() just as remove() searches m_finished in vain. Its
            // result is then published while its removal is queued, and must be erased here or
            // deliver() would finish a dropped request.
            std::erase_if(m_finished, [&](const auto& f) { return f.first->easyHandle() == easy; });
            m_toRemove.erase(std::find(m_toRemove.begin(), m_toRemove.end(), easy));
            m_removed.push_back(easy);
        }
    }
    m_changed.notify_all();
}

Multi::Finished Multi::perform()
{
    int stillRunning = 0;
    curl_multi_perform(m_handle, &stillRunning);
    // Results are copied out first because curl_multi_remove_handle() invalidates the messages
    // that curl_multi_info_read() returned.
    std::vector<std::pair<CURL*, CURLcode>> done;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_handle, &queued))
        if (message->msg == CURLMSG_DONE)
            done.emplace_back(message->easy_handle, message->data.result);
    Finished finished;
    for (const auto& [easy, result] : done) {
        const auto found = m_running.find(easy);
        if (found == m_running.end())
            continue;
        curl_multi_remove_handle(m_handle, easy);
        finished.emplace_back(found->second, result);
        m_running.erase(found);
    }
    return finished;
}

void Multi::run()
{
    for (;;) {
        std::vector<std::pair<CURL*, CurlRequest*>> toAdd;
        std::vector<CURL*> toRemove;
        {
            platform::Lock lock(m_mutex);
            if (m_stop)
                return;
            toAdd.swap(m_toAdd);
            // Copied, not swapped like the additions: dropping() must keep seeing these handles
            // until applyQueued() has detached them.
            toRemove = m_toRemove;
        }
        applyQueued(std::move(toAdd), toRemove);
        bool queuedMeanwhile = false;
        if (!m_running.empty()) {
            const Finished finished = perform();
            platform::Lock lock(m_mutex);
            m_finished.insert(m_finished.end(), finished.begin(), finished.end());
            queuedMeanwhile = !m_toAdd.empty() || !m_toRemove.empty();
            if (!finished.empty())
                m_changed.notify_all();
        }
        // Sleeps until socket activity, a libcurl timeout, a wakeup or 1000 ms; skipped when work
        // arrived during the round, so that it is applied at once.
        if (!queuedMeanwhile)
            curl_multi_poll(m_handle, nullptr, 0, 1000, nullptr);
    }
}

} // namespace platform::curl
