/*
 * Splits a byte stream at each '\n', carrying an unfinished line in m_partial from one feed() to
 * the next. Once a line passes the limit, m_overlong makes feed() skip its bytes until the line
 * end turns up, even several calls later.
 */
#include "platform/serial/line_framer.h"

namespace platform::serial {

std::size_t LineFramer::feed(std::string_view bytes, const std::function<void(const std::string&)>& line,
                             std::size_t maxLines)
{
    const std::size_t total = bytes.size();
    std::size_t delivered = 0;
    while (!bytes.empty() && delivered < maxLines) {
        const std::size_t end = bytes.find('\n');
        const std::string_view part = bytes.substr(0, end);
        if (!m_overlong) {
            // A trailing '\r' still counts here: 1023 characters plus '\r' fit, 1024 plus '\r' are
            // discarded.
            if (m_partial.size() + part.size() > kLimiteLinha) {
                m_overlong = true;
                m_partial.clear();
            } else {
                m_partial.append(part);
            }
        }
        if (end == std::string_view::npos) {
            m_sinceLineEnd += part.size();
            return total;
        }
        bytes.remove_prefix(end + 1);
        m_sinceLineEnd = 0;
        if (m_overlong) {
            m_overlong = false;
            ++m_discarded;
            continue;
        }
        // Emptied before the callback runs, so a handler may call reset() without touching the
        // line it was given.
        std::string done;
        done.swap(m_partial);
        if (!done.empty() && done.back() == '\r')
            done.pop_back();
        ++delivered;
        line(done);
    }
    return total - bytes.size();
}

void LineFramer::reset()
{
    m_partial.clear();
    m_overlong = false;
    m_sinceLineEnd = 0;
}

} // namespace platform::serial
