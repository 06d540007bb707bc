/*
 * Extracts the marker's features once, then matches each frame against them, keeps the distinct
 * matches and projects the marker's corners through the fitted homography.
 */
#include "baselines.h"

#include <opencv2/calib3d.hpp>

namespace arbench {

DetectEveryFrame::DetectEveryFrame(Features kind, const cv::Mat& markerGray) : m_marker(markerGray.size())
{
    if (kind == Features::Orb)
        m_features = cv::ORB::create(1500);
    else
        m_features = cv::AKAZE::create();
    m_features->detectAndCompute(markerGray, cv::noArray(), m_markerPoints, m_markerDescriptors);
}

std::optional<Corners> DetectEveryFrame::frame(const cv::Mat& gray)
{
    std::vector<cv::KeyPoint> points;
    cv::Mat descriptors;
    m_features->detectAndCompute(gray, cv::noArray(), points, descriptors);
    // Twelve is the floor for descriptors, matches and inliers alike; below it the frame goes
    // unreported.
    if (descriptors.rows < 12 || m_markerDescriptors.rows < 12)
        return std::nullopt;
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    std::vector<std::vector<cv::DMatch>> knn;
    matcher.knnMatch(descriptors, m_markerDescriptors, knn, 2);
    std::vector<cv::Point2f> from, to;
    for (const auto& m : knn) {
        // The best match must clearly beat the second: distances 30 and 50 pass, since 30 < 40,
        // while 45 and 50 do not.
        if (m.size() == 2 && m[0].distance < 0.8f * m[1].distance) {
            // Frame descriptors are the query side and marker descriptors the train side, so h
            // maps marker to frame.
            from.push_back(m_markerPoints[m[0].trainIdx].pt);
            to.push_back(points[m[0].queryIdx].pt);
        }
    }
    if (from.size() < 12)
        return std::nullopt;
    std::vector<unsigned char> inliers;
    const cv::Mat h = cv::findHomography(from, to, cv::RANSAC, 3.0, inliers);
    if (h.empty() || cv::countNonZero(inliers) < 12)
        return std::nullopt;
    const std::vector<cv::Point2f> corners{{0, 0}, {float(m_marker.width), 0},
                                           {float(m_marker.width), float(m_marker.height)}, {0, float(m_marker.height)}};
    std::vector<cv::Point2f> out;
    cv::perspectiveTransform(corners, out, h);
    return Corners{out[0], out[1], out[2], out[3]};
}

} // namespace arbench
