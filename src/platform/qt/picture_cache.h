#pragma once
// PictureCache: the engine's decoded pictures as Qt images, converted once per texture and kept
// scaled (and tinted) at the sizes they are drawn at, so that a frame is mostly plain copies.

#include "engine/image.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace engine {
class Resources;
}

namespace platform {
class Log;
}

namespace platform::qt {

class PictureCache {
public:
    PictureCache(engine::Resources& resources, Log& log);

    // The texture of an Image: its run-time texture, else its picture by resource path. Null when
    // there is none or it cannot be loaded (logged once per path).
    engine::Texture textureFor(const engine::Image& image);
    // The texture as a premultiplied Qt image at its own size.
    const QImage& original(const engine::Texture& texture);
    // The texture scaled smoothly to `size` pixels and multiplied by `tint` (white: unchanged).
    const QImage& scaled(const engine::Texture& texture, QSize size, QColor tint);

    void clear();
    std::size_t scaledCount() const { return m_scaled.size(); }

private:
    using ScaledKey = std::tuple<const void*, int, int, QRgb>;

    engine::Resources& m_resources;
    Log& m_log;
    std::map<const void*, std::pair<engine::Texture, QImage>> m_originals;
    std::map<ScaledKey, QImage> m_scaled;
    std::set<std::string, std::less<>> m_reported;
};

// Converts decoded RGBA pixels into a premultiplied image (a deep copy).
QImage toQImage(const DecodedImage& image);

} // namespace platform::qt
