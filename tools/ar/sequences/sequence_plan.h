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

enum class Motion { Static, Scale, Rotation, Tilt, Blur, Noise, Lighting, Occlusion, OutOfView, Small };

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
};

std::vector<FramePlan> planSequence(const SequenceRequest& request, cv::Size marker);

// The marker's corners in the frame (top-left, top-right, bottom-right, bottom-left).
std::vector<cv::Point2f> frameCorners(const FramePlan& plan, cv::Size marker);
// The share of the marker that is in the frame and not hidden, 0..1.
double visibleShare(const FramePlan& plan, cv::Size marker, cv::Size frame);

} // namespace sequences
