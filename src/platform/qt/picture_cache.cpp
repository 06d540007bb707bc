#include "platform/qt/picture_cache.h"

#include "engine/resources.h"
#include "platform/image.h"
#include "platform/log.h"

#include <string>

namespace platform::qt {

namespace {

// Bounds the memory held by scaled copies; a window resize or a long list may ask for many sizes.
constexpr std::size_t kMaxScaled = 512;

} // namespace

QImage toQImage(const DecodedImage& image)
{
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return {};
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
    if (m_reported.insert(image.picture).second)
        m_log.warning("[SceneRenderer] picture " + image.picture + " not drawn: " + loaded.message());
    return nullptr;
}

const QImage& PictureCache::original(const engine::Texture& texture)
{
    auto found = m_originals.find(texture.get());
    if (found == m_originals.end())
        found = m_originals.emplace(texture.get(), std::make_pair(texture, toQImage(*texture))).first;
    return found->second.second;
}

const QImage& PictureCache::scaled(const engine::Texture& texture, QSize size, QColor tint)
{
    const ScaledKey key{texture.get(), size.width(), size.height(), tint.rgb()};
    if (auto found = m_scaled.find(key); found != m_scaled.end())
        return found->second;
    if (m_scaled.size() >= kMaxScaled)
        m_scaled.clear();

    QImage image = original(texture).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (tint.rgb() != qRgb(255, 255, 255) && !image.isNull()) {
        // Multiplies each premultiplied channel by the tint; alpha stays.
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = row[x];
                row[x] = qRgba(qRed(p) * tint.red() / 255, qGreen(p) * tint.green() / 255,
                               qBlue(p) * tint.blue() / 255, qAlpha(p));
            }
        }
    }
    return m_scaled.emplace(key, std::move(image)).first->second;
}

void PictureCache::clear()
{
    m_originals.clear();
    m_scaled.clear();
}

} // namespace platform::qt
