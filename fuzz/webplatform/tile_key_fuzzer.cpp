// Feeds arbitrary "z/x/y" texts to the tile address parser: a parsed tile is always in range and
// reads back from its canonical address.

#include "tiles.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace vilmora::webplatform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto first = text.find('/');
    const auto second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos)
        return 0;
    const auto key = parseTileKey(text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1));
    if (!key)
        return 0;
    const long long count = 1LL << key->z;
    if (key->z < 0 || key->z > kMaxZoom || key->x < 0 || key->y < 0 || key->x >= count || key->y >= count)
        std::abort();
    if (parseTileKey(std::to_string(key->z), std::to_string(key->x), std::to_string(key->y)) != key)
        std::abort();
    return 0;
}
