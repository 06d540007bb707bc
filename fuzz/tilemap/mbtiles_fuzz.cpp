// MBTiles files are given by the user: any bytes as a file must open as a source with tiles or with
// a problem, and reading tiles from it must not crash.
#include "platform/tilemap/mbtiles_tile_source.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class AnyDecoder : public platform::ImageDecoder {
public:
    platform::Result<platform::DecodedImage> decode(std::span<const std::uint8_t> bytes) const override
    {
        if (bytes.empty())
            return platform::Error{"empty"};
        return platform::DecodedImage{1, 1, {bytes[0], 0, 0, 255}};
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vilmora-mbtiles-fuzz-" + std::to_string(getpid()) + ".mbtiles");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    AnyDecoder decoder;
    {
        platform::tilemap::MbtilesTileSource source(file, decoder);
        source.want({{0, 0, 0}, {1, 1, 0}, {2, 1, 2}});
        (void)source.tile({0, 0, 0});
        (void)source.problem();
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
}
