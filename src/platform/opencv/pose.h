#pragma once
// The 6-DoF pose of a marker from its corners in the frame, its printed size and the camera.

#include "platform/ar_engine.h"
#include "platform/opencv/intrinsics.h"

#include <opencv2/core.hpp>

#include <optional>
#include <vector>

namespace platform::opencv {

struct MarkerPose {
    Pose pose;            // camera at the origin, x right, y up, looking along -z (metres)
    double distance = 0;  // from the camera to the marker's centre, metres
};

// `corners` in frame pixels: top-left, top-right, bottom-right, bottom-left.
std::optional<MarkerPose> markerPose(const std::vector<cv::Point2f>& corners, double widthMetres,
                                     double heightMetres, const Intrinsics& camera);

// Whether a marker of the stated width would sit at a distance no hand-held camera sees it from:
// the stated printed width disagrees with the picture's size in the frame.
bool implausibleDistance(double distanceMetres);

} // namespace platform::opencv
