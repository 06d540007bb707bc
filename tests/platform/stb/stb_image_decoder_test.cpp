// StbImageDecoder on small pictures written at test time, and on bytes that are no picture.
#include "platform/stb/stb_image_decoder.h"

#include <stb_image_write.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform::stb {
namespace {

// Encodes raw pixels as a PNG in memory. The rows are packed without padding, so pixels must hold
// width * height * channels bytes; the stride passed below is width * channels.
std::vector<std::uint8_t> png(int width, int height, int channels, const std::vector<std::uint8_t>& pixels)
{
    std::vector<std::uint8_t> file;
    // stb takes a plain function pointer, so the lambda captures nothing and reaches the vector
    // through the context argument. It appends, which is right however many pieces the data comes
    // in.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &file, width, height, channels, pixels.data(), width * channels);
    return file;
}

TEST(StbImageDecoder, DecodesToRgbaRowsTopToBottom)
{
    // Whatever the source, the result has four bytes per pixel. Grey 85 becomes 85, 85, 85, 255
    // and RGB gains alpha 255. Given alpha is kept as it is, without premultiplying: 0, 0, 255, 0
    // stays blue though fully transparent.
    static const struct {
        int channels;
        std::vector<std::uint8_t> pixels; // 2 x 2
        std::vector<std::uint8_t> rgba;
    } cases[] = {
        {4, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40},
         {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40}},
        {1, {0, 85, 170, 255}, {0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255}},
        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}},
    };
    const StbImageDecoder decoder;
    for (const auto& c : cases) {
        const auto image = decoder.decode(png(2, 2, c.channels, c.pixels));
        ASSERT_TRUE(image.ok()) << image.message();
        EXPECT_EQ(image->width, 2);
        EXPECT_EQ(image->height, 2);
        EXPECT_EQ(image->rgba, c.rgba) << c.channels << " channels";
    }
}

TEST(StbImageDecoder, BytesThatAreNoPictureGiveAReason)
{
    const StbImageDecoder decoder;
    auto truncated = png(2, 2, 1, {0, 1, 2, 3});
    // Half the file keeps a valid PNG signature, so this input fails later in decoding than the
    // garbage does.
    truncated.resize(truncated.size() / 2);
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    for (const auto& bytes : {garbage, truncated, std::vector<std::uint8_t>{}}) {
        const auto image = decoder.decode(bytes);
        ASSERT_FALSE(image.ok());
        EXPECT_THAT(image.message(), ::testing::StartsWith("cannot decode image: "));
        // The prefix alone would satisfy the check above; the message must be longer, so that a
        // reason follows it.
        EXPECT_GT(image.message().size(), std::string("cannot decode image: ").size()) << image.message();
    }
}

} // namespace
} // namespace platform::stb
