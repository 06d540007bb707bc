/*
 * Turns the tile settings into at most one tile source and hands it to a new map component, which
 * owns it; a bad address or absent HTTP client yields null, so the map is still attached.
 */
#include "platform/tilemap/tile_map_setup.h"

#include "engine/node.h"
#include "platform/tilemap/http_tile_source.h"
#include "platform/tilemap/mbtiles_tile_source.h"

namespace platform::tilemap {

std::unique_ptr<TileSource> makeTileSource(const TileSettings& settings, TileMapServices services)
{
    // A set file wins outright: the address is then neither parsed nor logged, and an unreadable
    // file does not fall back to it.
    if (settings.mbtilesFile)
        return std::make_unique<MbtilesTileSource>(*settings.mbtilesFile, services.decoder);
    if (settings.address.empty())
        return nullptr;
    auto address = TileAddress::parse(settings.address);
    if (!address) {
        services.log.error("[TileMap] " + address.message());
        return nullptr;
    }
    if (!services.http) {
        services.log.error("[TileMap] no HTTP client for the tile address");
        return nullptr;
    }
    return std::make_unique<HttpTileSource>(*services.http, services.storage, services.decoder, services.log,
                                            std::move(*address), settings.userAgent, settings.makeRequest);
}

TileMap& attachTileMap(engine::Node& parent, const TileSettings& settings, TileMapServices services)
{
    auto mapNode = std::make_unique<engine::Node>("onlinemapa");
    mapNode->rect().stretchToParent();
    auto& map = mapNode->addComponent<TileMap>(services.log, makeTileSource(settings, services));
    // The move empties mapNode, so later steps use the returned pointer; `map` stays valid because
    // the node itself does not move.
    engine::Node* added = parent.addChild(std::move(mapNode));
    added->setAsFirstSibling();
    return map;
}

} // namespace platform::tilemap
