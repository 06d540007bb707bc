/*
 * Reads map tiles from a local SQLite file during want() and hands them out through tile(). The
 * constructor opens the database and prepares the query; if either fails, m_select stays null,
 * m_problem says why and want() does nothing. m_tiles holds just the keys of the latest want().
 */
#include "platform/tilemap/mbtiles_tile_source.h"

#include <sqlite3.h>

#include <set>

namespace platform::tilemap {

MbtilesTileSource::MbtilesTileSource(const std::filesystem::path& file, const ImageDecoder& decoder)
    : m_decoder(decoder)
{
    const std::string name = file.string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        m_problem = "cannot open the map file " + name + ": no such file";
        return;
    }
    // SQLITE_OPEN_NOMUTEX leaves out the connection's lock, so two threads must not use this
    // source at the same time.
    if (sqlite3_open_v2(name.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        m_problem = "cannot open the map file " + name + ": " + (m_db ? sqlite3_errmsg(m_db) : "out of memory");
        // SQLite usually hands back a handle even when opening fails, and that handle must be
        // closed too.
        close();
        return;
    }
    const char* query = "SELECT tile_data FROM tiles WHERE zoom_level = ?1 AND tile_column = ?2 AND tile_row = ?3";
    // SQLite reads the file's content here rather than on opening, so a file that is no database,
    // or lacks the table, fails at this point.
    if (sqlite3_prepare_v2(m_db, query, -1, &m_select, nullptr) != SQLITE_OK) {
        m_problem = "the map file " + name + " is not an MBTiles file: " + sqlite3_errmsg(m_db);
        close();
    }
}

MbtilesTileSource::~MbtilesTileSource() { close(); }

// The statement goes first, because sqlite3_close refuses while one is still open. Both calls
// accept null, so this works after a partial open.
void MbtilesTileSource::close()
{
    sqlite3_finalize(m_select);
    m_select = nullptr;
    sqlite3_close(m_db);
    m_db = nullptr;
}

TilePicture MbtilesTileSource::tile(TileKey key)
{
    const auto found = m_tiles.find(key);
    return found == m_tiles.end() ? nullptr : found->second;
}

void MbtilesTileSource::want(const std::vector<TileKey>& keys)
{
    if (!m_select)
        return;
    const std::set<TileKey> wanted(keys.begin(), keys.end());
    std::erase_if(m_tiles, [&](const auto& entry) { return !wanted.contains(entry.first); });
    for (const TileKey key : keys)
        if (!m_tiles.contains(key))
            m_tiles[key] = read(key);
}

TilePicture MbtilesTileSource::read(TileKey key)
{
    if (!validTile(key))
        return nullptr;
    // At zoom 2 there are 4 rows, so y 0 becomes row 3.
    const int row = (1 << key.z) - 1 - key.y; // MBTiles counts rows from the south
    // An earlier return may have left the statement mid-step, and SQLite refuses new bindings
    // until it is reset.
    sqlite3_reset(m_select);
    sqlite3_bind_int(m_select, 1, key.z);
    sqlite3_bind_int(m_select, 2, key.x);
    sqlite3_bind_int(m_select, 3, row);
    const int step = sqlite3_step(m_select);
    if (step != SQLITE_ROW) {
        if (step != SQLITE_DONE && m_problem.empty())
            m_problem = std::string("the map file cannot be read: ") + sqlite3_errmsg(m_db);
        return nullptr;
    }
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_select, 0));
    const int size = sqlite3_column_bytes(m_select, 0);
    if (!data || size <= 0)
        return nullptr;
    // The blob belongs to the statement, so it must be decoded before the reset below.
    auto decoded = m_decoder.decode(std::span<const std::uint8_t>(data, static_cast<std::size_t>(size)));
    sqlite3_reset(m_select);
    if (!decoded)
        return nullptr;
    return std::make_shared<const DecodedImage>(std::move(*decoded));
}

} // namespace platform::tilemap
