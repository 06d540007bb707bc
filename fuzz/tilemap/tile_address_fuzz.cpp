// Tile address templates come from the command line and the screen file: no text may crash the
// parser, and an accepted one always expands to an address without its placeholders.
#include "platform/tilemap/tile_address.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto address = platform::tilemap::TileAddress::parse(text);
    if (!address)
        return 0;
    const std::string url = address->expand({19, 524287, 0});
    if (url.find("{z}") != std::string::npos || url.find("{x}") != std::string::npos ||
        url.find("{y}") != std::string::npos || !(url.starts_with("http://") || url.starts_with("https://")))
        std::abort();
    return 0;
}
