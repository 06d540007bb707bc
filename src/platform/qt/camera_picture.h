#pragma once
// CameraPicture: the picture behind the AR view, as the AR engine last saw it (or a still one), and
// ArViewSource: how the window learns whether the AR view is on and what it shows. No Qt type
// appears here, so the program's wiring includes it without pulling in Qt.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::qt {

// 8-bit RGB, rows packed (`width` * 3 bytes each). `number` changes whenever the picture does.
struct CameraPicture {
    int width = 0;
    int height = 0;
    std::uint64_t number = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> rgb;

    bool valid() const
    {
        return width > 0 && height > 0 && rgb &&
               rgb->size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    }
};

struct ArViewSource {
    // Whether the AR view is drawn under the screen (e.g. while the AR engine runs).
    std::function<bool()> shown;
    // The camera picture behind it; none leaves the background black.
    std::function<std::optional<CameraPicture>()> picture;
};

} // namespace platform::qt
