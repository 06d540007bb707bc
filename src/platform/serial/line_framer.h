#pragma once
// Cuts a byte stream into lines: a message ends at "\n" ("\r\n" and a lone "\r" before it are
// dropped). A line longer than the limit is no message: its bytes are thrown away up to its end.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace platform::serial {

class LineFramer {
public:
    static constexpr std::size_t kLimiteLinha = 1024;

    // Calls `line` for every complete line in `bytes`, in order, up to `maxLines` of them, and keeps
    // the unfinished rest. Answers how many bytes it took: all of them, or those up to the end of the
    // last line delivered when it stopped at `maxLines`.
    std::size_t feed(std::string_view bytes, const std::function<void(const std::string&)>& line,
                     std::size_t maxLines = std::numeric_limits<std::size_t>::max());
    // Forgets an unfinished line (the link was closed).
    void reset();
    // Lines thrown away because they were too long.
    std::size_t discarded() const { return m_discarded; }
    // Bytes taken since the last line end.
    std::size_t sinceLineEnd() const { return m_sinceLineEnd; }

private:
    std::string m_partial;
    bool m_overlong = false;
    std::size_t m_discarded = 0;
    std::size_t m_sinceLineEnd = 0;
};

} // namespace platform::serial
