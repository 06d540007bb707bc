#pragma once
// The shared libcurl multi handle and the running requests it drives. Requests and the client each
// hold it, so either may go first.

#include <curl/curl.h>

#include <unordered_map>

namespace platform::curl {

class CurlRequest;

class Multi {
public:
    Multi();
    ~Multi();
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;

    bool add(CURL* easy, CurlRequest* request);
    // Detaches a transfer that has not finished (the request was dropped).
    void remove(CURL* easy);
    // Runs the transfers and hands every finished one to its request.
    void perform();
    void wait(int maxMilliseconds);

private:
    CURLM* m_handle;
    std::unordered_map<CURL*, CurlRequest*> m_running;
};

} // namespace platform::curl
