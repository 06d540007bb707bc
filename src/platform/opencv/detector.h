#pragma once
// Detection: finds a marker anywhere in a frame from its features, with no earlier pose to go on.

#include "platform/opencv/marker_model.h"

#include <opencv2/core.hpp>

#include <optional>
#include <vector>

namespace platform::opencv {

// The features of one frame, computed once and matched against every untracked marker.
struct FrameFeatures {
    std::vector<cv::Point2f> points;
    cv::Mat descriptors;
};

// `markers` is how many markers the frame may hold: it gets more features when there may be more.
FrameFeatures frameFeatures(const cv::Mat& gray, int markers = 1);

// The homography from model pixels to frame pixels, or nothing when the marker is not there.
std::optional<cv::Matx33d> detectMarker(const MarkerModel& model, const FrameFeatures& frame);

// Whether a homography maps the model to a plausible picture of it: a convex quadrilateral of
// sensible size, not seen nearly edge-on.
bool plausibleHomography(const MarkerModel& model, const cv::Matx33d& h, cv::Size frame);

} // namespace platform::opencv
