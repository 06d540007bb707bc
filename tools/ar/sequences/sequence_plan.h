#pragma once
// Synthetic camera sequences: for each frame, where a marker picture lands (a homography made from a
// pinhole camera looking at the printed marker) and what spoils the picture (blur, noise, light,
// something in front of the marker).

#include "platform/result.h"

#include <opencv2/core.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace sequences {

// Vanish: the marker gone from one frame to the next (a hand over it, the phone turned away), then
// back; PartialExit: most of the marker slides out of the picture and comes back; Shake: a shaking
// hand under lighting that jumps (a cloud, a lamp switched on).
enum class Motion { Static, Scale, Rotation, Tilt, Blur, Noise, Lighting, Occlusion, OutOfView, Small, Vanish,
                    PartialExit, Shake };

const std::vector<Motion>& allMotions();
std::string_view motionName(Motion motion);
platform::Result<Motion> parseMotion(std::string_view name);

struct SequenceRequest {
    Motion motion = Motion::Static;
    int frames = 60;
    cv::Size size{640, 480};
    unsigned seed = 1;
};

struct FramePlan {
    cv::Matx33d homography;         // marker picture pixels to frame pixels
    double blurSigma = 0;           // Gaussian, frame pixels
    double noiseSigma = 0;          // grey levels
    double gain = 1, bias = 0;      // lighting: value * gain + bias
    std::optional<cv::Rect> occluder; // frame pixels
    bool markerShown = true;        // false: the backdrop alone, as if the marker were not there
};

std::vector<FramePlan> planSequence(const SequenceRequest& request, cv::Size marker);

// The marker's corners in the frame (top-left, top-right, bottom-right, bottom-left).
std::vector<cv::Point2f> frameCorners(const FramePlan& plan, cv::Size marker);
// The share of the marker that is in the frame and not hidden, 0..1.
double visibleShare(const FramePlan& plan, cv::Size marker, cv::Size frame);

} // namespace sequences
