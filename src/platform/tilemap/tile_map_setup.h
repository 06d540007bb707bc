#pragma once
// Puts the tile map on the screen: the map's node under a parent (first child, so the parent's own
// notices draw over it) and its tile source chosen from the program's settings — an MBTiles file
// first, else a tile address, else none (a plain map; no address is built in).

#include "platform/http.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "platform/tilemap/tile_map.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::tilemap {

struct TileSettings {
    std::optional<std::filesystem::path> mbtilesFile;
    std::string address;   // empty: no tile server
    std::string userAgent; // e.g. "Vilmora/0.1.0"
    // How a tile request is made (e.g. pinned for the app's own server); empty: the client's own.
    std::function<std::shared_ptr<HttpRequest>(const std::string& url)> makeRequest;
};

struct TileMapServices {
    Http* http = nullptr;
    Storage& storage;
    const ImageDecoder& decoder;
    Log& log;
};

// The source the settings ask for, or null for none; a bad address is logged and gives none.
std::unique_ptr<TileSource> makeTileSource(const TileSettings& settings, TileMapServices services);

// Adds the node "onlinemapa" with the map to `parent` and returns the map.
TileMap& attachTileMap(engine::Node& parent, const TileSettings& settings, TileMapServices services);

} // namespace platform::tilemap
