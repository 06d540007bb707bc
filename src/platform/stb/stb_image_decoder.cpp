#include "platform/stb/stb_image_decoder.h"

#include <stb_image.h>

#include <climits>
#include <memory>
#include <string>

namespace platform::stb {

Result<DecodedImage> StbImageDecoder::decode(std::span<const std::uint8_t> bytes) const
{
    if (bytes.empty())
        return Error{"cannot decode image: no bytes"};
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return Error{"cannot decode image: too large"};
    int width = 0;
    int height = 0;
    int channels = 0;
    // The failure reason is the library's last one; images are decoded on the main thread only.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
        &stbi_image_free);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        // Some truncated files fail without a reason text.
        return Error{std::string("cannot decode image: ") + (reason && *reason ? reason : "corrupt or unknown format")};
    }
    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return image;
}

} // namespace platform::stb
