// The map tiles: strict tile addresses, the outline document, and what a drawn tile shows.

#include "png_image.h"
#include "tiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vilmora::webplatform {
namespace {

TEST(TileKey, OnlyPlainNumbersInRangeAreTiles)
{
    // At zoom z, x and y run from 0 to 2^z - 1: 524287 is the last at zoom 19, and at zoom 5 the
    // value 32 is one too many. Zoom itself ends at 19.
    static const struct {
        const char *z, *x, *y;
        bool valid;
    } cases[] = {
        {"0", "0", "0", true}, {"16", "31193", "24660", true}, {"19", "524287", "524287", true},
        {"1", "1", "1", true}, {"1", "2", "0", false}, {"1", "0", "2", false}, {"20", "0", "0", false},
        {"-1", "0", "0", false}, {"16", "-1", "0", false}, {"16", "1.5", "0", false}, {"16", "+1", "0", false},
        {"16", " 1", "0", false}, {"", "0", "0", false}, {"16", "0", "0x10", false},
        {"99999999999", "0", "0", false}, {"5", "32", "31", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseTileKey(c.z, c.x, c.y).has_value(), c.valid) << c.z << "/" << c.x << "/" << c.y;
    EXPECT_EQ(parseTileKey("16", "31193", "24660"), (TileKey{16, 31193, 24660}));
}

TEST(MapOutline, BadDocumentsAreRefusedWithWhere)
{
    // The message must name the list and the index, counted from 0: the 7 after a good way is
    // ways[1]. A point with latitude 95 or a text coordinate is reported in the same words as too
    // few points.
    static const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"[]", "not a JSON object"},
        {R"({"areas": {}})", "\"areas\" must be an array"},
        {R"({"areas": [{"kind": "lake", "points": [[0,0],[0,1],[1,1]]}]})", "areas[0] has an unknown kind"},
        {R"({"areas": [{"kind": "water", "points": [[0,0],[0,1]]}]})", "areas[0] needs at least 3"},
        {R"({"ways": [{"kind": "street", "points": [[0,0],[95,1]]}]})", "ways[0] needs at least 2"},
        {R"({"ways": [{"kind": "street", "points": [[0,0],["a",1]]}]})", "ways[0] needs at least 2"},
        {R"({"ways": [{"kind": "street", "points": [[0,0],[1,1]]}, 7]})", "ways[1] needs"},
    };
    for (const auto& c : cases) {
        auto outline = parseMapOutline(c.text, "outline.json");
        ASSERT_FALSE(outline) << c.text;
        EXPECT_NE(outline.message().find(c.where), std::string::npos) << outline.message();
    }
    // A document with ways but no areas is complete enough to be accepted.
    auto fine = parseMapOutline(R"({"ways": [{"kind": "main", "points": [[40.6,-8.6],[40.7,-8.6]]}]})", "x");
    ASSERT_TRUE(fine) << fine.message();
    EXPECT_EQ(fine->ways.size(), 1u);
}

// The tile holding a point at zoom z, and the point's pixel in it.
std::pair<TileKey, std::pair<int, int>> tileOf(double lat, double lng, int z)
{
    const double n = std::ldexp(1.0, z);
    // Longitude -180 to 180 becomes 0 to n. At zoom 15, -8.655 gives about 15596.20: column 15596,
    // and with 256-pixel tiles pixel 51 from the left.
    const double x = (lng + 180.0) / 360.0 * n;
    // This is the Web Mercator projection; y grows southwards from the top of the map.
    const double y = (1.0 - std::asinh(std::tan(lat * std::numbers::pi / 180.0)) / std::numbers::pi) / 2.0 * n;
    return {{z, int(x), int(y)}, {int((x - std::floor(x)) * kTileSize), int((y - std::floor(y)) * kTileSize)}};
}

TEST(Tiles, ATileShowsWaterStreetsAndLandWhereTheOutlinePutsThem)
{
    // A square of water west of a north-south main street.
    auto outline = parseMapOutline(R"({
        "areas": [{"kind": "water", "points": [[40.645,-8.657],[40.645,-8.653],[40.640,-8.653],[40.640,-8.657]]}],
        "ways": [{"kind": "main", "points": [[40.650,-8.650],[40.630,-8.650]]}]})", "fixture");
    ASSERT_TRUE(outline) << outline.message();
    const auto [key, waterPixel] = tileOf(40.6425, -8.655, 15);
    const auto image = testing::decodeImage(renderTile(*outline, key));
    ASSERT_EQ(image.width, kTileSize);
    ASSERT_EQ(image.height, kTileSize);

    const auto street = tileOf(40.6425, -8.650, 15);
    // The land point lies between the two shapes. In 256-pixel tiles the water ends near pixel 98,
    // this point is at 133 and the street's middle at 168, so neither edge touches it.
    const auto land = tileOf(40.6425, -8.6515, 15);
    // The pixels are only meaningful if all three points fall in the tile that was drawn.
    ASSERT_EQ(street.first, key);
    ASSERT_EQ(land.first, key);
    EXPECT_EQ(image.at(waterPixel.first, waterPixel.second), (std::array{160, 200, 228}));
    EXPECT_EQ(image.at(street.second.first, street.second.second), (std::array{252, 226, 150}));
    EXPECT_EQ(image.at(land.second.first, land.second.second), (std::array{240, 236, 228}));

    // Far from the outline a tile is plain land; at zoom 3 the street is thinner than a pixel and left out.
    for (const TileKey far : {TileKey{15, 0, 0}, TileKey{3, 3, 3}}) {
        // Tile 15/0/0 is the far north-west corner. Tile 3/3/3 does contain the outline, but there
        // the water square is also far smaller than a pixel.
        const auto plain = testing::decodeImage(renderTile(*outline, far));
        ASSERT_EQ(plain.width, kTileSize);
        // The result is gathered in one flag, so a wrong tile gives one failure and not one for
        // each pixel.
        bool allLand = true;
        for (int y = 0; y < kTileSize; ++y)
            for (int x = 0; x < kTileSize; ++x)
                allLand = allLand && plain.at(x, y) == std::array{240, 236, 228};
        EXPECT_TRUE(allLand) << far.z << "/" << far.x << "/" << far.y;
    }
}

} // namespace
} // namespace vilmora::webplatform
