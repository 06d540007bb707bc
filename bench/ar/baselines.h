#pragma once
// The two baselines built from OpenCV alone: detect features in every frame, match them against
// the marker's and fit a RANSAC homography; no tracking, no memory from frame to frame.

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <array>
#include <optional>

namespace arbench {

using Corners = std::array<cv::Point2f, 4>;

class DetectEveryFrame {
public:
    enum class Features { Orb, Akaze };
    DetectEveryFrame(Features kind, const cv::Mat& markerGray);
    std::optional<Corners> frame(const cv::Mat& gray);

private:
    cv::Ptr<cv::Feature2D> m_features;
    cv::Size m_marker;
    std::vector<cv::KeyPoint> m_markerPoints;
    cv::Mat m_markerDescriptors;
};

} // namespace arbench
