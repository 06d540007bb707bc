#pragma once
// MarkerModel: what the engine keeps of a marker picture to find and follow it in camera frames.
// Model coordinates are pixels of the picture scaled to the working size (`scale` times the picture).

#include "platform/result.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::opencv {

struct MarkerModel {
    cv::Mat gray;                        // the picture in grey, at the working size
    double scale = 1.0;                  // working size / picture size
    cv::Size2f size;                     // working size, in model pixels
    std::vector<cv::Point2f> keypoints;  // detection features, in model pixels
    cv::Mat descriptors;                 // one binary descriptor row per keypoint
    std::vector<cv::Point2f> gridPoints; // tracking points: the best corner of each textured grid cell
    std::vector<cv::Point2f> coverage;   // evenly spaced points over the whole picture, to judge how much is in view

    // The four corners in model pixels: top-left, top-right, bottom-right, bottom-left.
    std::vector<cv::Point2f> corners() const;
};

// The bytes of a marker picture file; refuses what is not a regular file or is larger than a
// picture can sensibly be (64 MB).
Result<std::vector<std::uint8_t>> readPictureFile(const std::filesystem::path& file);

// From encoded picture bytes (PNG, JPEG, ...).
Result<MarkerModel> makeMarkerModel(const std::vector<std::uint8_t>& encoded);
Result<MarkerModel> makeMarkerModel(const cv::Mat& picture);

} // namespace platform::opencv
