/*
 * Scores from 0 to 100 how well a picture should serve as a marker, and gives a reason. Corner
 * count, spread, distinctness and contrast each become a factor from 0 to 1, and the factors are
 * multiplied, so one poor factor pulls the whole score down.
 */
#include "platform/opencv/target_rating.h"

#include <opencv2/features2d.hpp>

#include <algorithm>
#include <cmath>

namespace platform::opencv {

namespace {

constexpr int kSpreadCells = 8;
constexpr int kEnoughCorners = 300;
constexpr float kDistinctBits = 24; // a feature is distinct when no other elsewhere is closer (of 256 bits)
constexpr double kSameSpotPixels = 12;

double distinctShare(const MarkerModel& model)
{
    if (model.descriptors.rows < 3)
        return 0.0;
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    std::vector<std::vector<cv::DMatch>> knn;
    // The set is matched against itself, so a feature normally finds itself first, at distance 0;
    // the 12-pixel test below drops that match. Asking for six leaves room for look-alikes.
    matcher.knnMatch(model.descriptors, model.descriptors, knn, 6);
    int distinct = 0;
    for (const auto& matches : knn) {
        // The same spot seen at another scale is no twin; a look-alike elsewhere in the picture is.
        const cv::Point2f at = model.keypoints[matches.front().queryIdx];
        // Stays at 256, and so counts as distinct, when all the neighbours lie on the same spot.
        float nearest = 256;
        for (const auto& m : matches)
            if (cv::norm(model.keypoints[m.trainIdx] - at) > kSameSpotPixels)
                nearest = std::min(nearest, m.distance);
        distinct += nearest >= kDistinctBits ? 1 : 0;
    }
    return double(distinct) / double(knn.size());
}

double spreadShare(const MarkerModel& model)
{
    bool cells[kSpreadCells][kSpreadCells] = {};
    for (const auto& p : model.keypoints) {
        // The clamp puts a point lying exactly on the far edge, which would give 8, into cell 7.
        const int x = std::clamp(int(p.x / model.size.width * kSpreadCells), 0, kSpreadCells - 1);
        const int y = std::clamp(int(p.y / model.size.height * kSpreadCells), 0, kSpreadCells - 1);
        cells[y][x] = true;
    }
    int used = 0;
    for (const auto& row : cells)
        for (bool c : row)
            used += c ? 1 : 0;
    return double(used) / (kSpreadCells * kSpreadCells);
}

} // namespace

TargetRating rateMarker(const MarkerModel& model)
{
    cv::Scalar mean, deviation;
    cv::meanStdDev(model.gray, mean, deviation);
    // The distinct share earns nothing up to 0.15 and full marks from 0.60; a share of 0.42 gives
    // 0.6.
    const struct {
        double value;
        const char* reason;
    } factors[] = {
        {std::min(1.0, double(model.keypoints.size()) / kEnoughCorners), "few corners: the picture is too plain"},
        // Even a rich picture has some look-alike corners, and a few empty cells: full marks before all.
        {std::clamp(spreadShare(model) / 0.85, 0.0, 1.0), "the corners are bunched in one part of the picture"},
        {std::clamp((distinctShare(model) - 0.15) / 0.45, 0.0, 1.0), "a repeated pattern: its parts look alike"},
        {std::min(1.0, deviation[0] / 32.0), "low contrast"},
    };
    // Factors of 0.9, 1, 0.6 and 1 give 54, below 60, so the reason is the repeated pattern. On a
    // tie the earlier factor is named.
    double product = 1.0;
    const auto* weakest = &factors[0];
    for (const auto& f : factors) {
        product *= f.value;
        if (f.value < weakest->value)
            weakest = &f;
    }
    TargetRating rating;
    rating.score = std::clamp(int(std::lround(100.0 * product)), 0, 100);
    rating.reason = rating.score >= 60 ? "textured all over, distinct corners" : weakest->reason;
    return rating;
}

} // namespace platform::opencv
