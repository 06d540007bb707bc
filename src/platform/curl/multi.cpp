#include "platform/curl/multi.h"

#include "platform/curl/curl_request.h"

#include <mutex>

namespace platform::curl {

Multi::Multi()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_handle = curl_multi_init();
}

Multi::~Multi()
{
    for (const auto& [easy, request] : m_running)
        curl_multi_remove_handle(m_handle, easy);
    curl_multi_cleanup(m_handle);
}

bool Multi::add(CURL* easy, CurlRequest* request)
{
    if (m_handle == nullptr || curl_multi_add_handle(m_handle, easy) != CURLM_OK)
        return false;
    m_running[easy] = request;
    return true;
}

void Multi::remove(CURL* easy)
{
    if (m_running.erase(easy) > 0)
        curl_multi_remove_handle(m_handle, easy);
}

void Multi::perform()
{
    if (m_handle == nullptr || m_running.empty())
        return;
    int stillRunning = 0;
    curl_multi_perform(m_handle, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_handle, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto found = m_running.find(easy);
        if (found == m_running.end())
            continue;
        CurlRequest* request = found->second;
        m_running.erase(found);
        curl_multi_remove_handle(m_handle, easy);
        request->finish(result);
    }
}

void Multi::wait(int maxMilliseconds)
{
    if (m_handle != nullptr && !m_running.empty())
        curl_multi_poll(m_handle, nullptr, 0, maxMilliseconds, nullptr);
}

} // namespace platform::curl
