#pragma once
// What `--camera` names: a V4L2 device (a number or a /dev path), or a video file or a folder of
// pictures (told apart when opened).

#include "platform/result.h"

#include <filesystem>
#include <string_view>

namespace platform::opencv {

struct CameraAddress {
    enum class Kind { Device, Path };
    Kind kind = Kind::Path;
    int deviceIndex = -1;        // for a device given by number
    std::filesystem::path path;  // the device path, video file or folder
};

Result<CameraAddress> parseCameraAddress(std::string_view text);

} // namespace platform::opencv
