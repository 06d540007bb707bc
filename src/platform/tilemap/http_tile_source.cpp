/*
 * Serves map tiles from memory, then from disk, then from the network. The caller passes its
 * current tiles to want() again and again: each call takes in finished requests, loads cached
 * files and starts new requests in the slots left free. tile() only looks in memory, so a picture
 * shows up there after a later want(). A key moves from m_inFlight to either m_memory or m_failed,
 * and a key found in one of the three is not requested again.
 */
#include "platform/tilemap/http_tile_source.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace platform::tilemap {

namespace {

// FNV-1a, so that two tile addresses never share cached files.
std::string folderFor(const std::string& address)
{
    // The address becomes 16 hexadecimal digits, which are valid in a folder name whatever
    // characters the address holds.
    std::uint64_t hash = 1469598103934665603ULL;
    for (const unsigned char c : address) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace

HttpTileSource::HttpTileSource(Http& http, Storage& storage, const ImageDecoder& decoder, Log& log,
                               TileAddress address, std::string userAgent, RequestMaker makeRequest)
    : m_http(http), m_storage(storage), m_decoder(decoder), m_log(log), m_address(std::move(address)),
      m_userAgent(std::move(userAgent)), m_makeRequest(std::move(makeRequest)),
      m_cacheFolder(storage.cacheDir() / "tiles" / folderFor(m_address.text()))
{
}

std::filesystem::path HttpTileSource::cacheFile(TileKey key) const
{
    return m_cacheFolder / std::to_string(key.z) / std::to_string(key.x) / (std::to_string(key.y) + ".png");
}

TilePicture HttpTileSource::tile(TileKey key)
{
    const auto found = m_memory.find(key);
    return found == m_memory.end() ? nullptr : found->second;
}

void HttpTileSource::want(const std::vector<TileKey>& keys)
{
    // Set before anything is loaded, because remember() consults m_wanted to decide what it may
    // evict.
    m_wanted = keys;
    collect();
    // Tiles on disk come in at once; the network waits its turn.
    for (const TileKey key : m_wanted) {
        if (!validTile(key) || m_memory.contains(key) || m_failed.contains(key) || m_inFlight.contains(key))
            continue;
        const auto file = cacheFile(key);
        if (!m_storage.exists(file))
            continue;
        if (auto bytes = m_storage.readBytes(file); bytes)
            if (auto picture = decode(key, *bytes))
                remember(key, std::move(picture));
    }
    startFetches();
}

// Finished requests are handled even when their tile is no longer wanted, so the download still
// reaches the disk cache.
void HttpTileSource::collect()
{
    for (auto it = m_inFlight.begin(); it != m_inFlight.end();) {
        const auto& [key, request] = *it;
        if (!request->done()) {
            ++it;
            continue;
        }
        TilePicture picture;
        if (request->succeeded())
            picture = decode(key, request->bytes());
        if (picture) {
            const auto file = cacheFile(key);
            auto folder = m_storage.createDirectories(file.parent_path());
            // The server's bytes are stored as received, after they have proved decodable. A
            // failed write costs only the cached copy: the picture is still remembered.
            if (auto written = folder ? m_storage.writeFile(file, request->bytes()) : folder; !written)
                m_log.warning("[TileMap] cannot cache a tile: " + written.message());
            remember(key, std::move(picture));
        } else {
            m_failed.insert(key);
            if (!m_warnedFailure)
                m_log.warning("[TileMap] cannot fetch " + request->url() + ": " +
                              (request->succeeded() ? std::string("not a picture") : request->errorText()));
            // Only the first failure is logged, so a dead server does not fill the log with one
            // line per tile.
            m_warnedFailure = true;
        }
        it = m_inFlight.erase(it);
    }
}

// Takes tiles in the caller's order, so the front of the list gets the free slots. Slots are freed
// in collect(), so the next requests start with a later want().
void HttpTileSource::startFetches()
{
    for (const TileKey key : m_wanted) {
        if (m_inFlight.size() >= kMaxInFlight)
            return;
        if (!validTile(key) || m_memory.contains(key) || m_failed.contains(key) || m_inFlight.contains(key))
            continue;
        const std::string url = m_address.expand(key);
        auto request = m_makeRequest ? m_makeRequest(url) : m_http.get(url);
        request->setUserAgent(m_userAgent);
        request->send();
        m_inFlight.emplace(key, std::move(request));
    }
}

// Bytes that do not decode put the key in m_failed, whether they came from disk or from the
// network.
TilePicture HttpTileSource::decode(TileKey key, std::span<const std::uint8_t> bytes)
{
    auto decoded = m_decoder.decode(bytes);
    if (!decoded) {
        m_failed.insert(key);
        return nullptr;
    }
    return std::make_shared<const DecodedImage>(std::move(*decoded));
}

void HttpTileSource::remember(TileKey key, TilePicture picture)
{
    m_memory[key] = std::move(picture);
    m_memoryOrder.push_back(key);
    // Tiles still on screen go to the back of the line instead.
    for (std::size_t turns = m_memoryOrder.size(); m_memory.size() > kMemoryTiles && turns > 0; --turns) {
        const TileKey oldest = m_memoryOrder.front();
        m_memoryOrder.pop_front();
        if (std::find(m_wanted.begin(), m_wanted.end(), oldest) == m_wanted.end())
            m_memory.erase(oldest);
        else
            m_memoryOrder.push_back(oldest);
    }
}

} // namespace platform::tilemap
