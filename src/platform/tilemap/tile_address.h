#pragma once
// Tile addresses: a template such as "https://host/tiles/{z}/{x}/{y}.png" from the command line or
// the screen file, checked once and then filled in per tile.

#include "platform/result.h"

#include <string>
#include <string_view>

namespace platform::tilemap {

struct TileKey {
    int z = 0;
    int x = 0;
    int y = 0;
    auto operator<=>(const TileKey&) const = default;
};

// Whether the tile exists in the square world at its zoom.
bool validTile(TileKey key);

class TileAddress {
public:
    // An http or https address holding each of {z}, {x} and {y} exactly once, without spaces or
    // control characters; anything else is refused with the reason.
    static Result<TileAddress> parse(std::string_view address);

    std::string expand(TileKey key) const;
    const std::string& text() const { return m_template; }

private:
    explicit TileAddress(std::string address) : m_template(std::move(address)) {}
    std::string m_template;
};

} // namespace platform::tilemap
