#pragma once
// Draws one frame of a synthetic sequence: the backdrop, the marker at its homography, then blur,
// lighting, something in front and sensor noise, in that order.

#include "sequences/sequence_plan.h"

#include <opencv2/core.hpp>

namespace sequences {

// `marker` and `backdrop` are 8-bit BGR; the backdrop has the frame's size. `rng` gives the noise.
// The backdrop a sequence of `motion` is filmed against: a brick wall for the hard motions (vanish,
// partialexit, shake), soft shapes for the others.
cv::Mat backdropFor(Motion motion, cv::Size size, unsigned seed);

cv::Mat renderFrame(const cv::Mat& marker, const cv::Mat& backdrop, const FramePlan& plan, cv::RNG& rng);

} // namespace sequences
