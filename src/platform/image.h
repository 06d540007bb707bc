#pragma once
// Image decoding: file bytes (PNG, JPEG, ...) into 8-bit RGBA pixels, rows top to bottom.
// A file that is not a picture the decoder knows yields an error naming why.

#include "platform/result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    virtual Result<DecodedImage> decode(std::span<const std::uint8_t> bytes) const = 0;
};

} // namespace platform
