/*
 * Converts engine textures to premultiplied Qt images and keeps them in two layers: one full-size
 * original per texture, and the copies scaled and tinted from it. A miss in the scaled layer
 * fetches the original, stretches it plainly or as a nine-patch, then tints it. Both layers are
 * keyed by the texture's address, and the original's entry holds a reference that keeps that
 * address from being reused, so an original must never be dropped without its copies. Returned
 * references last only until a later call evicts their entry.
 */
#include "platform/qt/picture_cache.h"

#include "engine/resources.h"
#include "platform/image.h"
#include "platform/log.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform::qt {

namespace {

// Bounds the memory held by scaled copies; a window resize or a long list may ask for many sizes.
constexpr std::size_t kMaxScaled = 512;
// Textures made at run time come and go (movie frames, map tiles); past this many, the originals
// that only the cache still holds are let go, with their scaled copies.
constexpr std::size_t kMaxOriginals = 64;

} // namespace

QImage toQImage(const DecodedImage& image)
{
    // A buffer shorter than four bytes per pixel gives a null image instead of a read past its
    // end: 2 by 3 pixels need 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return {};
    // This view only borrows the decoded bytes; the conversion below makes the copy that outlives
    // them.
    const QImage view(image.rgba.data(), image.width, image.height, image.width * 4, QImage::Format_RGBA8888);
    return view.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

PictureCache::PictureCache(engine::Resources& resources, Log& log) : m_resources(resources), m_log(log) {}

engine::Texture PictureCache::textureFor(const engine::Image& image)
{
    if (image.texture)
        return image.texture;
    if (image.picture.empty())
        return nullptr;
    auto loaded = m_resources.picture(image.picture);
    if (loaded.ok())
        return *loaded;
    // Only the message is limited to once per path. The load is tried again on each call, so a
    // picture that becomes available later is still drawn.
    if (m_reported.insert(image.picture).second)
        m_log.warning("[SceneRenderer] picture " + image.picture + " not drawn: " + loaded.message());
    return nullptr;
}

const QImage& PictureCache::original(const engine::Texture& texture)
{
    auto found = m_originals.find(texture.get());
    if (found == m_originals.end() && m_originals.size() >= kMaxOriginals) {
        // Textures held elsewhere stay, so the map can grow past the limit. The scaled copies go
        // in the same step, or a new texture at the freed address would be served the old one's
        // pictures.
        std::erase_if(m_originals, [this](const auto& entry) {
            if (entry.second.first.use_count() > 1)
                return false;
            std::erase_if(m_scaled, [&](const auto& scaled) { return std::get<0>(scaled.first) == entry.first; });
            return true;
        });
    }
    if (found == m_originals.end())
        found = m_originals.emplace(texture.get(), std::make_pair(texture, toQImage(*texture))).first;
    return found->second.second;
}

bool PictureCache::stretchesAsNinePatch(std::string_view resourcePath)
{
    // The path must end in exactly this: "card_rounded" matches, "card_rounded.png" does not.
    constexpr std::string_view suffix = "_rounded";
    return resourcePath.size() >= suffix.size() && resourcePath.substr(resourcePath.size() - suffix.size()) == suffix;
}

QImage PictureCache::ninePatch(const QImage& source, QSize size, double cornerScale) const
{
    // The corner: where the row two pixels below the top edge turns opaque (a rounded rectangle's radius).
    const int probe = std::min(2, source.height() - 1);
    int corner = 0;
    while (corner < source.width() / 2 && qAlpha(source.pixel(corner, probe)) < 250)
        ++corner;
    // If a picture 64 pixels square turns opaque at column 10, its corner is 12. Half of each side
    // is the limit, so opposite corners never overlap.
    corner = std::min({corner + 2, source.width() / 2, source.height() / 2});
    // Drawn corners keep their shape; a target too small for them shrinks them evenly.
    double drawn = corner * cornerScale;
    // A corner of 12 at scale 1 in a target 20 wide is drawn 10 wide. The middle column is then
    // empty, and the validity check in the loop skips it.
    drawn = std::min({drawn, size.width() / 2.0, size.height() / 2.0});
    const int d = std::max(1, static_cast<int>(std::lround(drawn)));
    if (corner <= 0 || size.width() < 2 || size.height() < 2)
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int sw = source.width(), sh = source.height(), c = corner;
    const int tw = size.width(), th = size.height();
    const int sx[] = {0, c, sw - c, sw}, sy[] = {0, c, sh - c, sh};
    const int tx[] = {0, d, tw - d, tw}, ty[] = {0, d, th - d, th};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // QRect's second point is inclusive, hence the minus one.
            const QRect from(QPoint(sx[col], sy[row]), QPoint(sx[col + 1] - 1, sy[row + 1] - 1));
            const QRect to(QPoint(tx[col], ty[row]), QPoint(tx[col + 1] - 1, ty[row + 1] - 1));
            if (from.isValid() && to.isValid())
                p.drawImage(to, source, from);
        }
    return out;
}

const QImage& PictureCache::scaled(const engine::Texture& texture, QSize size, QColor tint, double cornerScale,
                                   double ratio)
{
    // Rounded to thousandths so that tiny floating-point differences do not make new copies. The
    // tint's alpha is not in the key, as it does not change the pixels.
    const int cornerKey = static_cast<int>(std::lround(cornerScale * 1000));
    const int ratioKey = static_cast<int>(std::lround(ratio * 1000));
    const ScaledKey key{texture.get(), size.width(), size.height(), tint.rgb(), cornerKey, ratioKey};
    if (auto found = m_scaled.find(key); found != m_scaled.end())
        return found->second;
    // Empties the whole layer, so a reference from an earlier call must not be used after this
    // one.
    if (m_scaled.size() >= kMaxScaled)
        m_scaled.clear();

    QImage image = cornerScale > 0 ? ninePatch(original(texture), size, cornerScale)
                                   : original(texture).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (tint.rgb() != qRgb(255, 255, 255) && !image.isNull()) {
        // Multiplies each premultiplied channel by the tint; alpha stays.
        for (int y = 0; y < image.height(); ++y) {
            // scanLine detaches the image first, so the original stays untouched even if scaling
            // returned shared pixels. A channel of 200 under a tint of 128 becomes 100; channels
            // can only shrink, so none exceeds its alpha.
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = row[x];
                row[x] = qRgba(qRed(p) * tint.red() / 255, qGreen(p) * tint.green() / 255,
                               qBlue(p) * tint.blue() / 255, qAlpha(p));
            }
        }
    }
    image.setDevicePixelRatio(ratio);
    return m_scaled.emplace(key, std::move(image)).first->second;
}

void PictureCache::clear()
{
    m_originals.clear();
    m_scaled.clear();
}

} // namespace platform::qt
