#pragma once
// Tiles from an MBTiles file (SQLite: a `tiles` table of zoom_level, tile_column, tile_row with rows
// counted from the south, and tile_data), opened read-only and read with one prepared statement.
// A file that is not a readable MBTiles file leaves the source empty with a clear problem().

#include "platform/image.h"
#include "platform/tilemap/tile_source.h"

#include <filesystem>
#include <map>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::tilemap {

class MbtilesTileSource : public TileSource {
public:
    MbtilesTileSource(const std::filesystem::path& file, const ImageDecoder& decoder);
    ~MbtilesTileSource() override;
    MbtilesTileSource(const MbtilesTileSource&) = delete;
    MbtilesTileSource& operator=(const MbtilesTileSource&) = delete;

    TilePicture tile(TileKey key) override;
    void want(const std::vector<TileKey>& keys) override;
    const std::string& problem() const override { return m_problem; }

private:
    TilePicture read(TileKey key);
    void close();

    const ImageDecoder& m_decoder;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    std::map<TileKey, TilePicture> m_tiles; // the wanted ones, and those found missing (null)
    std::string m_problem;
};

} // namespace platform::tilemap
