// Textures made at run time (movie frames, map tiles) do not pile up in the renderer's cache.

#include "platform/qt/picture_cache.h"

#include "engine/resources.h"
#include "fakes/capturing_log.h"
#include "fakes/memory_storage.h"
#include "platform/stb/stb_image_decoder.h"

#include <gtest/gtest.h>

namespace {

// Each transient texture dies at the end of its turn, so the next one may be allocated at the same
// address. A cache that went by address alone would then hand back an old colour.
TEST(PictureCache, TexturesNobodyHoldsAnyMoreAreLetGo)
{
    fakes::MemoryStorage storage;
    platform::stb::StbImageDecoder decoder;
    engine::Resources resources(storage, decoder);
    fakes::CapturingLog log;
    platform::qt::PictureCache cache(resources, log);

    auto kept = std::make_shared<const platform::DecodedImage>(platform::DecodedImage{1, 1, {9, 9, 9, 255}});
    (void)cache.scaled(kept, QSize(4, 4), Qt::white, 0, 1);
    for (int frame = 0; frame < 500; ++frame) {
        // The cast wraps after 255, so frame 256 has red 0, as frame % 256 expects below.
        const auto red = static_cast<std::uint8_t>(frame);
        auto transient = std::make_shared<const platform::DecodedImage>(
            platform::DecodedImage{2, 2, {red, 0, 0, 255, red, 0, 0, 255, red, 0, 0, 255, red, 0, 0, 255}});
        const QImage& drawn = cache.scaled(transient, QSize(8, 8), Qt::white, 0, 1);
        ASSERT_EQ(drawn.pixelColor(0, 0).red(), frame % 256) << "a new texture never meets an old one's copy";
    }
    // 501 textures went through the cache, so this bound fails if the dropped ones stay.
    EXPECT_LE(cache.originalCount(), 65u);
    EXPECT_EQ(cache.scaled(kept, QSize(4, 4), Qt::white, 0, 1).pixelColor(0, 0).red(), 9);
}

} // namespace
