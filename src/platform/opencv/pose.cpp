#include "platform/opencv/pose.h"

#include <opencv2/calib3d.hpp>

#include <cmath>

namespace platform::opencv {

namespace {

constexpr double kNearestMetres = 0.03;
constexpr double kFarthestMetres = 30.0;

std::array<float, 4> quaternion(const cv::Matx33d& r)
{
    // Shepperd's method, stable for every rotation.
    const double trace = r(0, 0) + r(1, 1) + r(2, 2);
    double x, y, z, w;
    if (trace > 0) {
        const double s = 2.0 * std::sqrt(trace + 1.0);
        w = 0.25 * s;
        x = (r(2, 1) - r(1, 2)) / s;
        y = (r(0, 2) - r(2, 0)) / s;
        z = (r(1, 0) - r(0, 1)) / s;
    } else if (r(0, 0) > r(1, 1) && r(0, 0) > r(2, 2)) {
        const double s = 2.0 * std::sqrt(1.0 + r(0, 0) - r(1, 1) - r(2, 2));
        w = (r(2, 1) - r(1, 2)) / s;
        x = 0.25 * s;
        y = (r(0, 1) + r(1, 0)) / s;
        z = (r(0, 2) + r(2, 0)) / s;
    } else if (r(1, 1) > r(2, 2)) {
        const double s = 2.0 * std::sqrt(1.0 + r(1, 1) - r(0, 0) - r(2, 2));
        w = (r(0, 2) - r(2, 0)) / s;
        x = (r(0, 1) + r(1, 0)) / s;
        y = 0.25 * s;
        z = (r(1, 2) + r(2, 1)) / s;
    } else {
        const double s = 2.0 * std::sqrt(1.0 + r(2, 2) - r(0, 0) - r(1, 1));
        w = (r(1, 0) - r(0, 1)) / s;
        x = (r(0, 2) + r(2, 0)) / s;
        y = (r(1, 2) + r(2, 1)) / s;
        z = 0.25 * s;
    }
    const double n = std::sqrt(x * x + y * y + z * z + w * w);
    return {float(x / n), float(y / n), float(z / n), float(w / n)};
}

} // namespace

std::optional<MarkerPose> markerPose(const std::vector<cv::Point2f>& corners, double widthMetres,
                                     double heightMetres, const Intrinsics& camera)
{
    if (corners.size() != 4 || widthMetres <= 0 || heightMetres <= 0)
        return std::nullopt;
    // The marker's plane in its own frame: x right, y down (as the picture), z into the picture.
    const double w = widthMetres / 2, h = heightMetres / 2;
    const std::vector<cv::Point3d> object{{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
    std::vector<cv::Point2d> image(corners.begin(), corners.end());
    const cv::Matx33d k(camera.fx, 0, camera.cx, 0, camera.fy, camera.cy, 0, 0, 1);
    cv::Vec3d rvec, tvec;
    try {
        if (!cv::solvePnP(object, image, k, cv::noArray(), rvec, tvec, false, cv::SOLVEPNP_IPPE))
            return std::nullopt;
    } catch (const cv::Exception&) {
        return std::nullopt;
    }
    cv::Matx33d r;
    cv::Rodrigues(rvec, r);
    // From the camera's axes (x right, y down, z forward) to the engine's (x right, y up, z back),
    // then from the picture's frame (x right, y up, z out of it) to a target's (x right, z up, y into it).
    const cv::Matx33d flip(1, 0, 0, 0, -1, 0, 0, 0, -1);
    const cv::Matx33d targetFrame(1, 0, 0, 0, 0, 1, 0, -1, 0);
    MarkerPose result;
    result.pose.position = {float(tvec[0]), float(-tvec[1]), float(-tvec[2])};
    result.pose.rotation = quaternion(flip * r * flip * targetFrame);
    result.distance = cv::norm(tvec);
    return result;
}

bool implausibleDistance(double distanceMetres)
{
    return distanceMetres < kNearestMetres || distanceMetres > kFarthestMetres;
}

} // namespace platform::opencv
