#pragma once
// Which picture format a file's first bytes announce. OpenCV's decoder tries every codec it was
// built with (DICOM, JPEG 2000, TIFF, ...); pictures from outside reach it only in the few formats
// we expect, told by their signature, so that the other codecs never see them.

#include <cstdint>
#include <optional>
#include <span>

namespace platform::opencv {

enum class PictureFormat { Png, Jpeg, Bmp, Pnm };

std::optional<PictureFormat> pictureFormat(std::span<const std::uint8_t> bytes);

struct PictureSize {
    std::uint32_t width = 0, height = 0;
};

// The size a PNG or JPEG header declares, read before decoding so that a picture announcing
// billions of pixels is refused instead of allocated; none when the header is not there.
std::optional<PictureSize> declaredSize(std::span<const std::uint8_t> bytes);

// Marker pictures come in downloaded packages: PNG or JPEG only.
inline bool isMarkerFormat(std::optional<PictureFormat> f)
{
    return f == PictureFormat::Png || f == PictureFormat::Jpeg;
}

} // namespace platform::opencv
