#pragma once
// Tiles from a tile server through the app's HTTP client, kept in a disk cache under the cache
// folder (<cache>/tiles/<address hash>/z/x/y.png, each file written whole) and a small memory cache.
// Only the tiles the view wants are fetched, at most two at a time, each with the app's user agent;
// a tile that failed is not asked for again in this run.

#include "platform/http.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "platform/tilemap/tile_source.h"

#include <deque>
#include <functional>
#include <filesystem>
#include <map>
#include <set>

namespace platform::tilemap {

class HttpTileSource : public TileSource {
public:
    // Makes the unsent GET for a tile address; by default the HTTP client's own, and the program may
    // hand in one that pins certificates for its own server.
    using RequestMaker = std::function<std::shared_ptr<HttpRequest>(const std::string& url)>;

    static constexpr std::size_t kMaxInFlight = 2;
    static constexpr std::size_t kMemoryTiles = 192;

    HttpTileSource(Http& http, Storage& storage, const ImageDecoder& decoder, Log& log, TileAddress address,
                   std::string userAgent, RequestMaker makeRequest = {});

    TilePicture tile(TileKey key) override;
    void want(const std::vector<TileKey>& keys) override;
    const std::string& problem() const override { return m_problem; }

    std::filesystem::path cacheFile(TileKey key) const;

private:
    void collect();
    void startFetches();
    void remember(TileKey key, TilePicture picture);
    TilePicture decode(TileKey key, std::span<const std::uint8_t> bytes);

    Http& m_http;
    Storage& m_storage;
    const ImageDecoder& m_decoder;
    Log& m_log;
    TileAddress m_address;
    std::string m_userAgent;
    RequestMaker m_makeRequest;
    std::filesystem::path m_cacheFolder;
    std::map<TileKey, TilePicture> m_memory;
    std::deque<TileKey> m_memoryOrder; // oldest first
    std::map<TileKey, std::shared_ptr<HttpRequest>> m_inFlight;
    std::set<TileKey> m_failed;
    std::vector<TileKey> m_wanted;
    std::string m_problem;
    bool m_warnedFailure = false;
};

} // namespace platform::tilemap
