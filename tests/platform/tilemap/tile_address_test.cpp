/*
 * Runs address templates through TileAddress::parse, comparing the exact message of each refusal,
 * then checks how an accepted one is filled in and which tile keys exist. parse yields either an
 * address or a message, and expand works on an address that parsed. The fields are found by name,
 * so they may stand in whatever order a server wants.
 */
#include "platform/tilemap/tile_address.h"

#include <gtest/gtest.h>

namespace platform::tilemap {
namespace {

TEST(TileAddress, AcceptsOnlyWebAddressesWithEachFieldOnce)
{
    // The refusal for spaces and control characters leaves the address out of its message; the
    // others end with it.
    static const struct {
        const char* address;
        const char* error; // null: accepted
    } cases[] = {
        {"https://127.0.0.1:8443/tiles/{z}/{x}/{y}.png", nullptr},
        {"http://tiles.example/{z}/{y}/{x}?v=2", nullptr},
        {"file:///etc/{z}/{x}/{y}", "a tile address begins with http:// or https://: file:///etc/{z}/{x}/{y}"},
        {"https://h/{z}/{x}.png", "a tile address holds {y} once: https://h/{z}/{x}.png"},
        {"https://h/{z}/{x}/{y}/{y}", "a tile address holds {y} once: https://h/{z}/{x}/{y}/{y}"},
        {"https://h/{z}/{x}/{y} .png", "a tile address has no spaces or control characters"},
        {"https://h/{z}/{x}/{y}\n.png", "a tile address has no spaces or control characters"},
        {"https:///{z}/{x}/{y}", "a tile address names its host: https:///{z}/{x}/{y}"},
        {"", "a tile address begins with http:// or https://: "},
    };
    for (const auto& c : cases) {
        const auto parsed = TileAddress::parse(c.address);
        if (!c.error) {
            EXPECT_TRUE(parsed) << c.address << ": " << (parsed ? "" : parsed.message());
            continue;
        }
        ASSERT_FALSE(parsed) << c.address;
        EXPECT_EQ(parsed.message(), c.error);
    }
}

TEST(TileAddress, FillsInTheTileAndKnowsWhichTilesExist)
{
    // The query counts too: the second {x} after the question mark is enough to refuse the
    // address.
    const auto address = TileAddress::parse("https://h/t/{z}/{x}/{y}.png?s={x}a");
    EXPECT_FALSE(address) << "{x} twice";
    const auto good = TileAddress::parse("https://h/t/{z}/{y}/{x}.png");
    ASSERT_TRUE(good);
    // The template puts {y} before {x}, so row 24657 comes ahead of column 31192.
    EXPECT_EQ(good->expand({16, 31192, 24657}), "https://h/t/16/24657/31192.png");

    // Columns and rows run from 0 to 2^z - 1: at zoom 1 the last is 1, so {1, 1, 1} exists and {1,
    // 2, 0} does not.
    static const struct {
        TileKey key;
        bool valid;
    } tiles[] = {
        {{0, 0, 0}, true}, {{1, 1, 1}, true}, {{1, 2, 0}, false}, {{3, -1, 0}, false}, {{-1, 0, 0}, false}, {{31, 0, 0}, false},
    };
    for (const auto& t : tiles)
        EXPECT_EQ(validTile(t.key), t.valid) << t.key.z << "/" << t.key.x << "/" << t.key.y;
}

} // namespace
} // namespace platform::tilemap
