/*
 * Checks the camera text in stages: empty text or text with control characters is refused, digits
 * alone become a device number, and anything else is kept as a path without a look at the disk.
 */
#include "platform/opencv/camera_address.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace platform::opencv {

Result<CameraAddress> parseCameraAddress(std::string_view text)
{
    if (text.empty())
        return Error{"the camera is empty: give a device (0, /dev/video0), a video file or a folder of pictures"};
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would
    // otherwise be negative and count as control characters.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return Error{"the camera name holds a control character"};
    CameraAddress address;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int index = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
        // "63" gives /dev/video63, while "64" or a number too big for int is an error.
        if (ec != std::errc() || end != text.data() + text.size() || index > 63)
            return Error{"no camera device number " + std::string(text)};
        address.kind = CameraAddress::Kind::Device;
        address.deviceIndex = index;
        address.path = "/dev/video" + std::to_string(index);
        return address;
    }
    address.path = std::filesystem::path(std::string(text));
    if (text.starts_with("/dev/"))
        address.kind = CameraAddress::Kind::Device;
    return address;
}

} // namespace platform::opencv
