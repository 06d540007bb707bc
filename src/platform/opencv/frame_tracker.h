#pragma once
// Frame-to-frame tracking of one marker: the grid points follow the pyramidal optical flow from the
// last frame with a forward-backward check, then the pose is refined against the marker picture
// itself, drawn at the estimated pose, so that errors do not add up from frame to frame.

#include "platform/opencv/marker_model.h"

#include <opencv2/core.hpp>

#include <optional>
#include <vector>

namespace platform::opencv {

// One grey frame, brought to a standard brightness and contrast, with its optical-flow pyramid,
// built once and shared by every target.
struct FlowFrame {
    cv::Mat gray;
    std::vector<cv::Mat> pyramid;
    bool hasPyramid = false; // built only when a target is followed from or into this frame
};

// Fills `frame` from a grey picture, into its own buffers when it has them (which must be shared with
// nothing), so that a frame needs no new memory; its pyramid waits for ensurePyramid().
void fillFlowFrame(FlowFrame& frame, const cv::Mat& gray);
void ensurePyramid(FlowFrame& frame);

// How well the marker picture, drawn at a homography, matches a frame, and the homography that
// aligns it best.
struct Alignment {
    cv::Matx33d homography;  // refined; the one given when the picture does not align
    int aligned = 0;         // grid points that agree with the refined homography (0: no alignment)
    int alignable = 0;       // grid points inside the frame
    double correlation = 0;  // of the drawn picture with the frame inside the marker's outline, -1..1
};

struct TrackStep {
    cv::Matx33d homography;  // model pixels to frame pixels
    int inliers = 0;         // grid points whose flow agrees with it
    int candidates = 0;      // grid points that were in view
    double visible = 0.0;    // share of the marker's area inside the frame, 0..1
    Alignment alignment;     // the picture itself at that pose
};

// The marker's homography in `current`, given the one in `previous` and a guess of where it went
// (from its recent motion); nothing when it is lost. Both frames need their pyramids.
std::optional<TrackStep> trackMarker(const MarkerModel& model, const cv::Matx33d& previousHomography,
                                     const cv::Matx33d& predictedHomography, const FlowFrame& previous,
                                     const FlowFrame& current);

// Aligns the marker picture with the frame near `homography`; `reach` pyramid levels of search (1:
// a few pixels off, 3: some tens).
Alignment alignWithMarker(const MarkerModel& model, const cv::Matx33d& homography, const cv::Mat& frame,
                          int reach = 1);

double visibleShare(const MarkerModel& model, const cv::Matx33d& homography, cv::Size frame);

} // namespace platform::opencv
