#pragma once
// Small doubles for the tile map's tests: a decoder that reads "PIC" + one byte of width as a
// picture, so tile bytes stay readable in the tests.

#include "platform/image.h"

#include <string>
#include <vector>

namespace tilemaptest {

class PicDecoder : public platform::ImageDecoder {
public:
    platform::Result<platform::DecodedImage> decode(std::span<const std::uint8_t> bytes) const override
    {
        if (bytes.size() < 4 || bytes[0] != 'P' || bytes[1] != 'I' || bytes[2] != 'C')
            return platform::Error{"not a picture"};
        const int side = bytes[3];
        return platform::DecodedImage{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 200)};
    }
};

inline std::vector<std::uint8_t> picture(int side = 2)
{
    return {'P', 'I', 'C', static_cast<std::uint8_t>(side)};
}

} // namespace tilemaptest
