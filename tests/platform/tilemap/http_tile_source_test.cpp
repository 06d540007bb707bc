// Tiles over the HTTP fake into a real cache folder.

#include "platform/tilemap/http_tile_source.h"

#include "fakes/capturing_log.h"
#include "fakes/fake_http.h"
#include "fakes/temp_folder.h"
#include "platform/stdlib/file_storage.h"
#include "tile_test_support.h"

#include <gtest/gtest.h>

namespace platform::tilemap {
namespace {

// Handed to the source in both source() and the request-maker test, then looked for on the
// recorded requests.
constexpr const char* kAgent = "Vilmora/0.1.0 (learning games app)";

// The folder is declared before the storage because the storage's three paths are built from it;
// members are destroyed in reverse, so the folder goes after its users.
struct HttpTiles : ::testing::Test {
    fakes::TempFolder folder;
    stdlib::FileStorage storage{folder / "data", folder / "cache", folder / "assets"};
    fakes::FakeHttp http;
    fakes::CapturingLog log;
    tilemaptest::PicDecoder decoder;
    TileAddress address = TileAddress::parse("https://127.0.0.1/tiles/{z}/{x}/{y}.png").value();

    // Each call builds a fresh source over the same http and storage, so a second source can find
    // the files that the first one cached.
    std::unique_ptr<HttpTileSource> source() { return std::make_unique<HttpTileSource>(http, storage, decoder, log, address, kAgent); }
    static std::string url(TileKey k)
    {
        return "https://127.0.0.1/tiles/" + std::to_string(k.z) + "/" + std::to_string(k.x) + "/" + std::to_string(k.y) + ".png";
    }
};

TEST_F(HttpTiles, FetchesOnlyWhatTheViewWantsTwoAtATimeWithTheAppsUserAgent)
{
    const std::vector<TileKey> view{{16, 1, 1}, {16, 2, 1}, {16, 1, 2}, {16, 2, 2}};
    for (const auto key : view)
        http.repliesByUrl[url(key)] = fakes::FakeHttp::Reply::bytes(tilemaptest::picture());
    auto tiles = source();
    tiles->want(view);
    // Four tiles are wanted and two requests have started, so the other two must wait for a free
    // place.
    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_EQ(http.requests[0].url, url(view[0]));
    EXPECT_EQ(http.requests[0].userAgent, kAgent);
    EXPECT_EQ(http.running(), 2u);

    // Every turn lets replies arrive and then wants the same view again, which is how the waiting
    // tiles get their turn. Four tiles at two a time fit easily in ten turns.
    for (int frame = 0; frame < 10; ++frame) {
        http.pump();
        tiles->want(view);
        EXPECT_LE(http.running(), HttpTileSource::kMaxInFlight);
    }
    EXPECT_EQ(http.requests.size(), 4u) << "no tile outside the view, none twice";
    for (const auto key : view)
        EXPECT_TRUE(tiles->tile(key));
    EXPECT_TRUE(storage.exists(tiles->cacheFile(view[3])));

    // A new run reads the cache and asks the network for nothing.
    auto again = source();
    again->want(view);
    EXPECT_EQ(http.requests.size(), 4u);
    EXPECT_TRUE(again->tile(view[2]));
}

TEST_F(HttpTiles, AFailedTileIsLoggedOnceAndNotAskedForAgain)
{
    const std::vector<TileKey> view{{3, 1, 1}, {3, 2, 1}};
    // Two ways to fail: an error status, and a reply whose bytes do not begin with PIC, so that
    // PicDecoder refuses them.
    http.repliesByUrl[url(view[0])] = fakes::FakeHttp::Reply::text("gone", 404);
    http.repliesByUrl[url(view[1])] = fakes::FakeHttp::Reply::text("<html>not a picture</html>");
    auto tiles = source();
    for (int frame = 0; frame < 5; ++frame) {
        tiles->want(view);
        http.pump();
    }
    EXPECT_EQ(http.requests.size(), 2u);
    EXPECT_FALSE(tiles->tile(view[0]));
    EXPECT_FALSE(tiles->tile(view[1]));
    EXPECT_FALSE(storage.exists(tiles->cacheFile(view[1]))) << "only pictures are cached";
    // find() gives 0 when the line begins with the prefix, so each such line adds 1.
    int warnings = 0;
    for (const auto& line : log.lines)
        warnings += line.text.find("[TileMap] cannot fetch") == 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(tiles->problem().empty()) << "a missing tile is not a broken source";
}

TEST_F(HttpTiles, TheProgramsRequestMakerIsUsedForEveryTile)
{
    std::vector<std::string> made;
    // The lambda sets no user agent, so finding kAgent on the request shows that the source adds
    // it to whatever the maker returns.
    HttpTileSource tiles(http, storage, decoder, log, address, kAgent, [&](const std::string& u) {
        made.push_back(u);
        return http.get(u);
    });
    tiles.want({{1, 0, 1}});
    ASSERT_EQ(made, std::vector<std::string>{url({1, 0, 1})});
    EXPECT_EQ(http.requests[0].userAgent, kAgent);
}

TEST_F(HttpTiles, TilesOutsideTheWorldAreNeverRequested)
{
    auto tiles = source();
    // Zoom 2 has columns and rows 0 to 3, so column 4 and row -1 are outside; zoom 40 is too deep.
    tiles->want({{2, 4, 0}, {2, 0, -1}, {40, 0, 0}});
    EXPECT_TRUE(http.requests.empty());
}

} // namespace
} // namespace platform::tilemap
