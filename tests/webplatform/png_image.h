#pragma once
// Decodes PNG and JPEG bytes for the tests' look at pictures and tiles.

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vilmora::webplatform::testing {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // empty when the bytes are no picture

    std::array<int, 3> at(int x, int y) const
    {
        const auto* p = &rgb[(std::size_t(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

inline DecodedImage decodeImage(const std::string& bytes)
{
    DecodedImage image;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
        &image.width, &image.height, &channels, 3);
    if (pixels) {
        image.rgb.assign(pixels, pixels + std::size_t(image.width) * image.height * 3);
        stbi_image_free(pixels);
    }
    return image;
}

} // namespace vilmora::webplatform::testing
