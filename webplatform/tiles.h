#pragma once
// Web Mercator map tiles (256 × 256 PNG) drawn from the map outline, with a cache of drawn tiles.

#include "map_outline.h"
#include "platform/thread_safety.h"

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vilmora::webplatform {

inline constexpr int kTileSize = 256;
inline constexpr int kMaxZoom = 19;

struct TileKey {
    int z = 0;
    int x = 0;
    int y = 0;
    auto operator<=>(const TileKey&) const = default;
};

// z from 0 to kMaxZoom, x and y from 0 to 2^z − 1, each a plain decimal number; nothing otherwise.
std::optional<TileKey> parseTileKey(std::string_view z, std::string_view x, std::string_view y);

// Draws one tile: land, then parks, salt pans, blocks and water, then canals, rails, paths and
// streets with their casings; lines thinner than a pixel at this zoom are left out.
std::string renderTile(const MapOutline& outline, TileKey key);

// Draws each tile once and keeps it; request threads may share one cache.
class TileCache {
public:
    explicit TileCache(MapOutline outline) : m_outline(std::move(outline)) {}
    std::string tile(TileKey key);

private:
    static constexpr std::size_t kCapacity = 4096; // emptied when full: a stand-in's map is small
    MapOutline m_outline;
    platform::Mutex m_mutex;
    std::map<TileKey, std::string> m_tiles VILMORA_GUARDED_BY(m_mutex);
};

} // namespace vilmora::webplatform
