/*
 * Creates requests that share one Multi, and passes pumping and waiting on to it. A request from
 * get() or postForm() is only prepared: the transfer starts with its send(), and its outcome shows
 * once pump() has run.
 */
#include "platform/curl/curl_http.h"

#include "platform/curl/curl_request.h"
#include "platform/curl/multi.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform::curl {

CurlHttp::CurlHttp(CurlOptions options) : m_options(std::move(options)), m_multi(std::make_shared<Multi>()) {}

CurlHttp::~CurlHttp() = default;

std::shared_ptr<HttpRequest> CurlHttp::get(std::string url)
{
    return std::make_shared<CurlRequest>(m_multi, m_options, CurlRequest::Method::Get, std::move(url),
                                         std::vector<FormField>{});
}

std::shared_ptr<HttpRequest> CurlHttp::postForm(std::string url, std::vector<FormField> fields)
{
    return std::make_shared<CurlRequest>(m_multi, m_options, CurlRequest::Method::PostForm, std::move(url),
                                         std::move(fields));
}

void CurlHttp::pump() { m_multi->deliver(); }

void CurlHttp::waitForActivity(int maxMilliseconds) { m_multi->wait(maxMilliseconds); }

bool CurlHttp::networkReachable() const
{
    if (m_options.reachability == Reachability::Always)
        return true;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool up = false;
    // The list has an entry per interface address, and the first one that is up, running and not
    // loopback settles the answer. That shows a working link, not that a server answers.
    for (const ifaddrs* i = interfaces; i != nullptr && !up; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        up = i->ifa_addr != nullptr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return up;
}

} // namespace platform::curl
