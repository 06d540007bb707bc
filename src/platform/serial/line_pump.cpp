#include "platform/serial/line_pump.h"

#include <algorithm>

namespace platform::serial {

std::size_t LinePump::room() const
{
    // The backlog holds at most one frame's bytes: while it is full, the rest stays in the device.
    const std::size_t backlogRoom = kBytesPorFrame - std::min(m_backlog.size(), kBytesPorFrame);
    return std::min(backlogRoom, kBytesPorFrame - m_readThisFrame);
}

void LinePump::take(std::string_view bytes)
{
    m_backlog.append(bytes);
    m_readThisFrame += bytes.size();
}

void LinePump::deliver(const std::function<void(const std::string&)>& line)
{
    m_readThisFrame = 0;
    std::string backlog;
    backlog.swap(m_backlog);
    m_reset = false;
    const std::size_t taken = m_framer.feed(backlog, line, kLinhasPorFrame);
    // A handler may have closed the link meanwhile: nothing of the old link is kept then.
    if (!m_reset)
        m_backlog = backlog.substr(taken);
}

void LinePump::reset()
{
    m_framer.reset();
    m_backlog.clear();
    m_readThisFrame = 0;
    m_reset = true;
}

} // namespace platform::serial
