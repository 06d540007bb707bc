#pragma once
// Frame-to-frame tracking of one marker: the grid points follow the pyramidal optical flow from the
// last frame with a forward-backward check, then the pose is refined against the marker picture
// itself, drawn at the estimated pose, so that errors do not add up from frame to frame.

#include "platform/opencv/marker_model.h"

#include <opencv2/core.hpp>

#include <optional>
#include <vector>

namespace platform::opencv {

// One grey frame with its optical-flow pyramid, built once and shared by every target.
struct FlowFrame {
    cv::Mat gray;
    std::vector<cv::Mat> pyramid;
};

FlowFrame makeFlowFrame(cv::Mat gray);

struct TrackStep {
    cv::Matx33d homography;  // model pixels to frame pixels
    int inliers = 0;         // grid points that agree with it
    int candidates = 0;      // grid points that were in view
    double visible = 0.0;    // share of the marker's area inside the frame, 0..1
};

// The marker's homography in `current`, given the one in `previous` and a guess of where it went
// (from its recent motion); nothing when it is lost.
std::optional<TrackStep> trackMarker(const MarkerModel& model, const cv::Matx33d& previousHomography,
                                     const cv::Matx33d& predictedHomography, const FlowFrame& previous,
                                     const FlowFrame& current);

// Aligns the marker picture with the frame near `homography`; the refined homography, or the same
// one when the picture does not align.
cv::Matx33d refineAgainstMarker(const MarkerModel& model, const cv::Matx33d& homography, const cv::Mat& frame,
                                int* inliers = nullptr);

double visibleShare(const MarkerModel& model, const cv::Matx33d& homography, cv::Size frame);

} // namespace platform::opencv
