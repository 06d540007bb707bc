#include "platform/opencv/pose.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform::opencv;

namespace {

// The corners of a `width` × `height` marker facing the camera at `distance`, shifted by `x` metres.
std::vector<cv::Point2f> facing(const Intrinsics& k, double width, double height, double distance, double x)
{
    std::vector<cv::Point2f> corners;
    for (const auto& [u, v] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        corners.emplace_back(float(k.fx * (x + u * width / 2) / distance + k.cx),
                             float(k.fy * (v * height / 2) / distance + k.cy));
    return corners;
}

} // namespace

TEST(MarkerPose, FacingMarkerSitsInFrontOfTheCameraAtItsDistance)
{
    const Intrinsics k = intrinsicsFromFieldOfView(60, 640, 480);
    const auto pose = markerPose(facing(k, 0.2, 0.1, 0.5, 0.05), 0.2, 0.1, k);
    ASSERT_TRUE(pose.has_value());
    EXPECT_NEAR(pose->distance, std::sqrt(0.5 * 0.5 + 0.05 * 0.05), 1e-3);
    // The engine's axes: x right, y up, the camera looking along -z.
    EXPECT_NEAR(pose->pose.position[0], 0.05, 1e-3);
    EXPECT_NEAR(pose->pose.position[1], 0.0, 1e-3);
    EXPECT_NEAR(pose->pose.position[2], -0.5, 1e-3);
    // Facing the camera: a target's frame (picture in its x-z plane, y into it) turned -90 degrees
    // about x, as the scripted engine reports it, so content faces the camera with either engine.
    const auto& q = pose->pose.rotation;
    const double sign = q[3] < 0 ? -1 : 1;
    EXPECT_NEAR(sign * q[0], -std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(q[1], 0.0, 1e-3);
    EXPECT_NEAR(q[2], 0.0, 1e-3);
    EXPECT_NEAR(sign * q[3], std::sqrt(0.5), 1e-3);
    EXPECT_FALSE(implausibleDistance(pose->distance));
}

TEST(MarkerPose, AWidthFarFromWhatTheCameraSeesIsImplausible)
{
    const Intrinsics k = intrinsicsFromFieldOfView(60, 640, 480);
    const auto corners = facing(k, 0.2, 0.2, 0.5, 0);
    for (const double statedWidth : {200.0, 0.001}) {
        const auto pose = markerPose(corners, statedWidth, statedWidth, k);
        ASSERT_TRUE(pose.has_value());
        EXPECT_TRUE(implausibleDistance(pose->distance)) << statedWidth;
    }
    EXPECT_FALSE(markerPose(corners, 0, 0.2, k).has_value());
}
