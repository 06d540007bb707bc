// MBTiles files written by the test with SQLite itself.

#include "platform/tilemap/mbtiles_tile_source.h"

#include "fakes/temp_folder.h"
#include "tile_test_support.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fstream>

namespace platform::tilemap {
namespace {

// A failed ASSERT_EQ returns from this helper alone: the test is marked as failed, but the caller
// carries on with its next statement.
void exec(sqlite3* db, const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

// One tile at zoom 2, column 1, row 3 counted from the south (row 0 counted from the north).
void writeMbtiles(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    exec(db, "CREATE TABLE metadata (name text, value text)");
    exec(db, "CREATE TABLE tiles (zoom_level integer, tile_column integer, tile_row integer, tile_data blob)");
    // The blob is PIC and the byte 4, which PicDecoder reads as a 4 by 4 picture. At zoom 2 there
    // are 4 rows, so row 3 from the south is 4 - 1 - 3 = 0 from the north.
    exec(db, "INSERT INTO tiles VALUES (2, 1, 3, CAST('PIC' || char(4) AS BLOB))");
    // Same row, next column, but the bytes do not begin with PIC, so the row is found and its
    // decoding fails.
    exec(db, "INSERT INTO tiles VALUES (2, 2, 3, CAST('junk' AS BLOB))");
    sqlite3_close(db);
}

TEST(MbtilesTiles, ReadsTilesWithRowsCountedFromTheSouth)
{
    fakes::TempFolder folder;
    const auto file = folder / "aveiro.mbtiles";
    writeMbtiles(file);
    tilemaptest::PicDecoder decoder;
    MbtilesTileSource tiles(file, decoder);
    ASSERT_EQ(tiles.problem(), "");
    // One good tile, one absent, one undecodable and one outside the world; none of them may turn
    // into a problem of the whole source.
    tiles.want({{2, 1, 0}, {2, 1, 3}, {2, 2, 0}, {5, -1, 0}});
    const auto tile = tiles.tile({2, 1, 0});
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->width, 4);
    EXPECT_FALSE(tiles.tile({2, 1, 3})) << "row 3 from the north is row 0 from the south: absent";
    EXPECT_FALSE(tiles.tile({2, 2, 0})) << "undecodable data is no tile";
    EXPECT_EQ(tiles.problem(), "");
}

TEST(MbtilesTiles, AFileThatIsNotMbtilesIsAClearProblemAndNoTiles)
{
    fakes::TempFolder folder;
    tilemaptest::PicDecoder decoder;
    const auto garbage = folder / "corrupt.mbtiles";
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // a source opens the file.
    std::ofstream(garbage) << "this was never an SQLite database, just some bytes long enough to look like a header......";
    const auto noTable = folder / "empty.mbtiles";
    {
        sqlite3* db = nullptr;
        sqlite3_open(noTable.string().c_str(), &db);
        // A sound database with some other table, so that opening it works and the missing tiles
        // table is what gets reported.
        exec(db, "CREATE TABLE other (a integer)");
        sqlite3_close(db);
    }
    static const struct {
        std::filesystem::path file;
        std::string problem;
    } cases[] = {
        {garbage, "the map file " + garbage.string() + " is not an MBTiles file: file is not a database"},
        {noTable, "the map file " + noTable.string() + " is not an MBTiles file: no such table: tiles"},
        {folder / "missing.mbtiles", "cannot open the map file " + (folder / "missing.mbtiles").string() + ": no such file"},
    };
    for (const auto& c : cases) {
        MbtilesTileSource tiles(c.file, decoder);
        EXPECT_EQ(tiles.problem(), c.problem);
        // A source with a problem must still take want() and tile() calls and simply answer no
        // tile.
        tiles.want({{0, 0, 0}});
        EXPECT_FALSE(tiles.tile({0, 0, 0}));
    }
}

} // namespace
} // namespace platform::tilemap
