#pragma once
// Follows the bytes of one request as a connection reads them: where its headers end, and whether its
// body (by its Content-Length) was read whole, so that a connection whose handler left part of a body
// unread is closed rather than read on as if the rest were the next request.

#include <cstddef>
#include <string>

namespace vilmora::webplatform {

class RequestHead {
public:
    // A new request starts.
    void reset();
    void feed(const char* data, std::size_t size);

    // Whether the blank line that ends the headers has been read.
    bool headersDone() const { return m_done; }
    // Whether fewer bytes followed the headers than their Content-Length says; a body sent in chunks
    // (Transfer-Encoding) counts as unread, since its end is not known here.
    bool bodyLeftUnread() const;

private:
    static constexpr std::size_t kKept = 65536; // header bytes looked at, at most
    std::string m_headers;
    bool m_done = false;
    int m_matched = 0; // how much of "\r\n\r\n" the last bytes matched
    std::size_t m_bodyRead = 0;
};

} // namespace vilmora::webplatform
