#pragma once
// Camera sources: frames from a V4L2 camera, a video file or a folder of pictures (in file-name
// order), all as 8-bit BGR pictures.

#include "platform/opencv/camera_address.h"
#include "platform/result.h"

#include <opencv2/core.hpp>

#include <filesystem>
#include <memory>
#include <vector>

namespace platform::opencv {

// Whether a video file or a folder starts again from its first frame after the last.
enum class Loop { No, Yes };

class FrameSource {
public:
    virtual ~FrameSource() = default;
    // The next frame; an empty picture at the end of a file or folder that does not loop.
    virtual Result<cv::Mat> next() = 0;
};

Result<std::unique_ptr<FrameSource>> openCamera(const CameraAddress& address, Loop loop);

// The pictures of a folder (PNG, JPEG, BMP, PGM, PPM), sorted by file name.
std::vector<std::filesystem::path> folderPictures(const std::filesystem::path& folder);

} // namespace platform::opencv
