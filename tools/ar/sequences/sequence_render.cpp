/*
 * Turns one FramePlan into pixels over a backdrop chosen by motion. The order of the steps shapes
 * the result: blur and lighting act on the marker and backdrop together, while the occluder comes
 * later and keeps its own colour and sharp edges. Noise goes over everything.
 */
#include "sequences/sequence_render.h"

#include "sequences/marker_picture.h"

#include <opencv2/imgproc.hpp>

namespace sequences {

cv::Mat backdropFor(Motion motion, cv::Size size, unsigned seed)
{
    const bool wall = motion == Motion::Vanish || motion == Motion::PartialExit || motion == Motion::Shake;
    return wall ? wallBackdrop(size, seed) : backdrop(size, seed);
}

cv::Mat renderFrame(const cv::Mat& marker, const cv::Mat& backdrop, const FramePlan& plan, cv::RNG& rng)
{
    // The caller uses one backdrop for the whole sequence, so it is copied before being drawn on.
    cv::Mat frame = backdrop.clone();
    if (plan.markerShown) {
        cv::Mat drawn, mask;
        cv::warpPerspective(marker, drawn, cv::Mat(plan.homography), frame.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT);
        // An all-white picture warped the same way marks where the marker lands, so its black
        // pixels are copied too. Nearest-neighbour keeps the mask to 0 or 255.
        cv::warpPerspective(cv::Mat(marker.size(), CV_8U, cv::Scalar(255)), mask, cv::Mat(plan.homography),
                            frame.size(), cv::INTER_NEAREST, cv::BORDER_CONSTANT);
        drawn.copyTo(frame, mask);
    }
    // OpenCV derives the kernel from the sigma here, which therefore has to be above 0.
    if (plan.blurSigma > 0.05)
        cv::GaussianBlur(frame, frame, cv::Size(0, 0), plan.blurSigma);
    if (plan.gain != 1.0 || plan.bias != 0.0)
        frame.convertTo(frame, -1, plan.gain, plan.bias);
    if (plan.occluder) {
        cv::rectangle(frame, *plan.occluder, cv::Scalar(120, 150, 200), cv::FILLED);
        cv::rectangle(frame, *plan.occluder, cv::Scalar(90, 110, 160), 6);
    }
    if (plan.noiseSigma > 0) {
        // Signed 16-bit holds the negative noise; the conversion back clamps to 0..255.
        cv::Mat noise(frame.size(), CV_16SC3);
        rng.fill(noise, cv::RNG::NORMAL, 0, plan.noiseSigma);
        cv::Mat wide;
        frame.convertTo(wide, CV_16SC3);
        wide += noise;
        wide.convertTo(frame, CV_8UC3);
    }
    return frame;
}

} // namespace sequences
