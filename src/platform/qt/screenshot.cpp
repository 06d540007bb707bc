/*
 * Encodes a picture as PNG in memory and hands the bytes to the storage in a single write; a scene
 * is first rendered at the reference canvas size and then takes the same path.
 */
#include "platform/qt/screenshot.h"

#include "engine/canvas.h"
#include "platform/storage.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <span>

namespace platform::qt {

Result<void> savePicture(const QImage& picture, Storage& storage, const std::filesystem::path& file)
{
    if (file.empty())
        return Error{"screenshot: no file name given"};
    if (picture.isNull())
        return Error{"screenshot: nothing was drawn for " + file.string()};
    // RGB32 carries no alpha, so the saved PNG is opaque even when the picture had transparent
    // parts.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return Error{"screenshot: could not encode " + file.string() + " as PNG"};

    // A bare name such as "shot.png" has no parent and skips this, while "out/shot.png" gets "out"
    // created before the write.
    if (file.has_parent_path()) {
        if (auto made = storage.createDirectories(file.parent_path()); !made.ok())
            return Error{"screenshot: " + made.message()};
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                              static_cast<std::size_t>(png.size()));
    if (auto written = storage.writeFile(file, bytes); !written.ok())
        return Error{"screenshot: " + written.message()};
    return success();
}

Result<void> saveScreenshot(SceneRenderer& renderer, engine::Scene& scene, Storage& storage,
                            const std::filesystem::path& file, const RenderState& state, const QImage* backdrop)
{
    // Tested here as well as in savePicture, so that an empty name fails before the scene is
    // rendered.
    if (file.empty())
        return Error{"screenshot: no file name given"};
    const QSize size(static_cast<int>(engine::Canvas::kReferenceSize.x), static_cast<int>(engine::Canvas::kReferenceSize.y));
    return savePicture(renderer.renderImage(scene, size, state, backdrop), storage, file);
}

} // namespace platform::qt
