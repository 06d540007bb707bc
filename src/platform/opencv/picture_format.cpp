/*
 * Tells a picture's format from its first bytes and reads the declared size of a PNG or JPEG
 * without decoding it. The size reader asks for the format first, then uses fixed offsets for PNG
 * or walks the segments for JPEG.
 */
#include "platform/opencv/picture_format.h"

#include <algorithm>

namespace platform::opencv {

std::optional<PictureFormat> pictureFormat(std::span<const std::uint8_t> bytes)
{
    const auto startsWith = [&](std::initializer_list<std::uint8_t> signature) {
        return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
    };
    if (startsWith({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}))
        return PictureFormat::Png;
    if (startsWith({0xff, 0xd8, 0xff}))
        return PictureFormat::Jpeg;
    if (startsWith({'B', 'M'}) && bytes.size() > 54)
        return PictureFormat::Bmp;
    if (bytes.size() > 3 && bytes[0] == 'P' && (bytes[1] == '5' || bytes[1] == '6') &&
        (bytes[2] == ' ' || bytes[2] == '\n' || bytes[2] == '\r' || bytes[2] == '\t'))
        return PictureFormat::Pnm;
    return std::nullopt;
}

std::optional<PictureSize> declaredSize(std::span<const std::uint8_t> bytes)
{
    // Neither reader checks bounds, so the caller must first make sure the bytes are there.
    const auto be16 = [&](std::size_t at) { return std::uint32_t(bytes[at]) << 8 | bytes[at + 1]; };
    const auto be32 = [&](std::size_t at) { return be16(at) << 16 | be16(at + 2); };
    const auto format = pictureFormat(bytes);
    if (format == PictureFormat::Png) {
        // The first chunk is IHDR: width and height, 4 bytes each, big-endian.
        if (bytes.size() < 24 || !std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR"))
            return std::nullopt;
        return PictureSize{be32(16), be32(20)};
    }
    if (format == PictureFormat::Jpeg) {
        // Walk the marker segments up to the first start-of-frame (SOF0..SOF15 but DHT, JPG, DAC).
        std::size_t at = 2;
        // A frame header needs nine bytes up to the end of its width: marker, length, precision,
        // height, width.
        while (at + 9 <= bytes.size()) {
            if (bytes[at] != 0xff)
                return std::nullopt;
            const std::uint8_t marker = bytes[at + 1];
            // Extra 0xff bytes may pad the space before a marker, so move on by one.
            if (marker == 0xff) {
                ++at;
                continue;
            }
            if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc)
                return PictureSize{be16(at + 7), be16(at + 5)};
            // Image end or scan start: no frame header came before it.
            if (marker == 0xd9 || marker == 0xda)
                return std::nullopt;
            // The length counts its own two bytes but not the marker: length 16 at offset 2 leads
            // to 20.
            at += 2 + be16(at + 2);
        }
    }
    return std::nullopt;
}

} // namespace platform::opencv
