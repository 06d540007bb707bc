#pragma once
// What one frame takes from a sensor link: at most kBytesPorFrame bytes read and kLinhasPorFrame
// lines delivered; the rest waits, in a bounded backlog and then in the device, for the next frames.
// A device that sends kLimiteSemFimDeLinha bytes without a line end sends no sensor's output: the
// adapter drops it. Shared by the serial and the Bluetooth adapters.

#include "platform/serial/line_framer.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform::serial {

class LinePump {
public:
    static constexpr std::size_t kBytesPorFrame = 4096;
    static constexpr std::size_t kLinhasPorFrame = 32;
    static constexpr std::size_t kLimiteSemFimDeLinha = 64 * 1024;

    // How many more bytes may be read in this frame.
    std::size_t room() const;
    // Bytes read from the device.
    void take(std::string_view bytes);
    // Delivers the backlog's lines, at most kLinhasPorFrame, and starts the next frame's budget.
    void deliver(const std::function<void(const std::string&)>& line);
    // The device has sent too much without a line end.
    bool flooded() const { return m_framer.sinceLineEnd() > kLimiteSemFimDeLinha; }
    // Forgets everything (the link was closed).
    void reset();

private:
    LineFramer m_framer;
    std::string m_backlog;
    std::size_t m_readThisFrame = 0;
    bool m_reset = false; // reset() ran during deliver()
};

} // namespace platform::serial
