/*
 * Finds a marker by matching ORB features of a grey frame against the model's and fitting a
 * homography to the matches. frameFeatures() runs once per frame, and its result can be passed to
 * detectMarker() for several models. plausibleHomography() is a separate test of the shape that a
 * homography gives the marker.
 */
#include "platform/opencv/detector.h"

#include "platform/opencv/nearest_descriptors.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace platform::opencv {

namespace {

// Also the least number of descriptors and of matches worth trying, since fewer could not yield
// this many inliers.
constexpr int kMinInliers = 12;
// Features a frame keeps: enough for one marker, and more for each other one it may hold.
constexpr int kFrameFeatures = 1000, kFeaturesPerOtherMarker = 200, kMostFrameFeatures = 2000;
constexpr float kRatio = 0.8f; // Lowe's ratio test on the two nearest descriptors
constexpr int kMostBits = 80;  // of 256: farther than this, no descriptor is a match

} // namespace

FrameFeatures frameFeatures(const cv::Mat& gray, int markers)
{
    FrameFeatures features;
    thread_local auto orb = cv::ORB::create(kFrameFeatures, 1.2f, 8, 15, 0, 2, cv::ORB::HARRIS_SCORE, 15);
    // Set on each call because the detector is reused within its thread. One marker gives 1000
    // features, three give 1400, six or more give 2000.
    orb->setMaxFeatures(std::min(kMostFrameFeatures, kFrameFeatures + kFeaturesPerOtherMarker * std::max(0, markers - 1)));
    std::vector<cv::KeyPoint> found;
    orb->detectAndCompute(gray, cv::noArray(), found, features.descriptors);
    features.points.reserve(found.size());
    for (const auto& k : found)
        features.points.push_back(k.pt);
    return features;
}

bool plausibleHomography(const MarkerModel& model, const cv::Matx33d& h, cv::Size frame)
{
    std::vector<cv::Point2f> corners;
    cv::perspectiveTransform(model.corners(), corners, cv::Mat(h));
    // A homography that folds the marker over or crosses its sides fails here.
    if (!cv::isContourConvex(corners))
        return false;
    const double area = cv::contourArea(corners);
    const double frameArea = double(frame.width) * frame.height;
    // For a 640x480 frame the limits are about 614 and 15.4 million square pixels. The upper one
    // exceeds the frame because a close marker may reach far beyond it.
    if (area < 0.002 * frameArea || area > 50.0 * frameArea)
        return false;
    // Opposite sides of a marker seen from a sensible angle differ by less than 5 times.
    for (int i = 0; i < 2; ++i) {
        // The first pass compares side 0-1 with 2-3, the second 1-2 with 3-0. Sides of 100 and 19
        // pixels fail, as 100 is more than 95.
        const double a = cv::norm(corners[i] - corners[i + 1]);
        const double b = cv::norm(corners[(i + 2) % 4] - corners[(i + 3) % 4]);
        if (a < 4 || b < 4 || a > 5 * b || b > 5 * a)
            return false;
    }
    return true;
}

std::optional<cv::Matx33d> detectMarker(const MarkerModel& model, const FrameFeatures& frame)
{
    if (model.descriptors.rows < kMinInliers || frame.descriptors.rows < kMinInliers)
        return std::nullopt;
    const auto nearest = twoNearest(frame.descriptors, model.descriptors);
    std::vector<cv::Point2f> from, to;
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        const TwoNearest& m = nearest[i];
        // Distances 30 and 50 pass, as 30 is below 40; 45 and 50 are too ambiguous.
        if (m.best >= 0 && m.bestDistance < kRatio * m.secondDistance && m.bestDistance < kMostBits) {
            from.push_back(model.keypoints[std::size_t(m.best)]);
            to.push_back(frame.points[i]);
        }
    }
    if (int(from.size()) < kMinInliers)
        return std::nullopt;
    std::vector<unsigned char> inliers;
    // Matches within 4 pixels of the fitted position count as inliers, so wrong matches left by
    // the ratio test are outvoted.
    const cv::Mat h = cv::findHomography(from, to, cv::USAC_FAST, 4.0, inliers, 2000, 0.995);
    if (h.empty() || cv::countNonZero(inliers) < kMinInliers)
        return std::nullopt;
    const cv::Matx33d result(h);
    return result;
}

} // namespace platform::opencv
