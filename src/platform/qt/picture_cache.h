#pragma once
// PictureCache: the engine's decoded pictures as Qt images, converted once per texture and kept
// scaled (and tinted) at the sizes they are drawn at, so that a frame is mostly plain copies.
//
// Pictures whose resource path ends in "_rounded" (button and card backgrounds) stretch like a
// nine-patch: their corners keep their shape and only the edges and the middle stretch. The corner
// size is read from the picture itself: where its top row becomes opaque.

#include "engine/image.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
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
    // `cornerScale` (device pixels per source pixel of a nine-patch picture's corners) is used only
    // for nine-patch pictures.
    // The copy carries `ratio` as its device pixel ratio (high-density screens).
    const QImage& scaled(const engine::Texture& texture, QSize size, QColor tint, double cornerScale = 0,
                         double ratio = 1.0);
    // Whether a picture path names a nine-patch picture.
    static bool stretchesAsNinePatch(std::string_view resourcePath);

    void clear();
    std::size_t scaledCount() const { return m_scaled.size(); }
    std::size_t originalCount() const { return m_originals.size(); }

private:
    using ScaledKey = std::tuple<const void*, int, int, QRgb, int, int>;
    QImage ninePatch(const QImage& source, QSize size, double cornerScale) const;

    engine::Resources& m_resources;
    Log& m_log;
    std::map<const void*, std::pair<engine::Texture, QImage>> m_originals;
    std::map<ScaledKey, QImage> m_scaled;
    std::set<std::string, std::less<>> m_reported;
};

// Converts decoded RGBA pixels into a premultiplied image (a deep copy).
QImage toQImage(const DecodedImage& image);

} // namespace platform::qt
