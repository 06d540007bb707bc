/*
 * Watches a request's bytes for the blank line that ends the headers and counts what follows as
 * body. The match state lives in members, so feed may get pieces cut anywhere; reset must precede
 * the next request.
 */
#include "request_head.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vilmora::webplatform {

void RequestHead::reset()
{
    m_headers.clear();
    m_done = false;
    m_matched = 0;
    m_bodyRead = 0;
}

void RequestHead::feed(const char* data, std::size_t size)
{
    static constexpr char kEnd[] = "\r\n\r\n";
    std::size_t n = 0;
    for (; n < size && !m_done; ++n) {
        if (m_headers.size() < kKept)
            m_headers += data[n];
        if (data[n] == kEnd[m_matched])
            ++m_matched;
        else
            m_matched = data[n] == '\r' ? 1 : 0;
        m_done = m_matched == 4;
    }
    m_bodyRead += size - n;
}

bool RequestHead::bodyLeftUnread() const
{
    std::string lower = m_headers;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("\r\ntransfer-encoding:") != std::string::npos)
        return true;
    // The leading line break ties the name to the start of a line, so "X-Content-Length:" does not
    // match.
    static constexpr std::string_view kLength = "\r\ncontent-length:";
    const auto at = lower.find(kLength);
    if (at == std::string::npos)
        return false;
    auto start = at + kLength.size();
    while (start < lower.size() && (lower[start] == ' ' || lower[start] == '\t'))
        ++start;
    unsigned long long length = 0;
    const auto [end, error] = std::from_chars(lower.data() + start, lower.data() + lower.size(), length);
    // A length that is not a number leaves the library to refuse the request; a huge one is unread.
    if (error == std::errc::result_out_of_range)
        return true;
    return error == std::errc() && m_bodyRead < length;
}

} // namespace vilmora::webplatform
