#pragma once
// StbImageDecoder: platform::ImageDecoder over stb_image (PNG, JPEG, BMP, GIF, TGA, ...), to RGBA8.

#include "platform/image.h"

namespace platform::stb {

class StbImageDecoder : public ImageDecoder {
public:
    Result<DecodedImage> decode(std::span<const std::uint8_t> bytes) const override;
};

} // namespace platform::stb
