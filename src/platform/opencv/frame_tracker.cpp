#include "platform/opencv/frame_tracker.h"

#include "platform/opencv/detector.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <cmath>

namespace platform::opencv {

namespace {

constexpr int kMinPoints = 8;
const cv::Size kFlowWindow(15, 15);
constexpr int kFlowLevels = 3;
constexpr float kForwardBackwardPixels = 1.0f;
constexpr double kFrameBrightness = 128, kFrameContrast = 48; // grey levels
constexpr double kSureCorrelation = 0.8; // a picture this alike is where it was drawn

bool inside(const cv::Point2f& p, cv::Size size, float margin)
{
    return p.x >= margin && p.y >= margin && p.x < size.width - margin && p.y < size.height - margin;
}

std::vector<cv::Point2f> project(const std::vector<cv::Point2f>& points, const cv::Matx33d& h)
{
    std::vector<cv::Point2f> out;
    // perspectiveTransform does not accept an empty list, so no points in gives no points out.
    if (!points.empty())
        cv::perspectiveTransform(points, out, cv::Mat(h));
    return out;
}

// Normalised cross-correlation of two pictures inside a mask, at half their resolution, so that a
// pixel of misalignment, blur or noise does not count against a match (and at a quarter of the cost).
double correlation(const cv::Mat& a, const cv::Mat& b, const cv::Mat& mask)
{
    cv::Mat ha, hb, hm;
    cv::pyrDown(a, ha);
    cv::pyrDown(b, hb);
    cv::resize(mask, hm, ha.size(), 0, 0, cv::INTER_NEAREST);
    ha.convertTo(ha, CV_32F);
    hb.convertTo(hb, CV_32F);
    cv::Scalar ma, sa, mb, sb;
    cv::meanStdDev(ha, ma, sa, hm);
    cv::meanStdDev(hb, mb, sb, hm);
    if (sa[0] < 1e-3 || sb[0] < 1e-3)
        return 0.0;
    ha -= ma[0];
    hb -= mb[0];
    return cv::mean(ha.mul(hb), hm)[0] / (sa[0] * sb[0]);
}

} // namespace

void fillFlowFrame(FlowFrame& frame, const cv::Mat& gray)
{
    // The whole picture brought to one brightness and contrast, so that the flow follows the marker
    // through a jump in the light (a camera's exposure, a cloud) as well as through steady light.
    cv::Scalar mean, deviation;
    cv::meanStdDev(gray, mean, deviation);
    const double gain = deviation[0] > 1.0 ? kFrameContrast / deviation[0] : 1.0;
    gray.convertTo(frame.gray, CV_8U, gain, kFrameBrightness - mean[0] * gain);
    frame.hasPyramid = false;
}

void ensurePyramid(FlowFrame& frame)
{
    if (frame.hasPyramid)
        return;
    cv::buildOpticalFlowPyramid(frame.gray, frame.pyramid, kFlowWindow, kFlowLevels);
    frame.hasPyramid = true;
}

// Estimates the share by counting the model's coverage points that land in the frame: 75 of 100
// inside gives 0.75. A model without such points gives 0.
double visibleShare(const MarkerModel& model, const cv::Matx33d& homography, cv::Size frame)
{
    const auto points = project(model.coverage, homography);
    int in = 0;
    for (const auto& p : points)
        in += inside(p, frame, 0.0f) ? 1 : 0;
    return points.empty() ? 0.0 : double(in) / double(points.size());
}

Alignment alignWithMarker(const MarkerModel& model, const cv::Matx33d& homography, const cv::Mat& frame, int reach)
{
    Alignment result;
    result.homography = homography;
    std::vector<cv::Point2f> corners = project(model.corners(), homography);
    const cv::Rect frameRect(0, 0, frame.cols, frame.rows);
    const cv::Rect roi = (cv::boundingRect(corners) + cv::Size(16, 16) - cv::Point(8, 8)) & frameRect;
    if (roi.width < 32 || roi.height < 32)
        return result;

    const cv::Matx33d shift(1, 0, -roi.x, 0, 1, -roi.y, 0, 0, 1);
    cv::Mat drawn;
    cv::warpPerspective(model.gray, drawn, cv::Mat(shift * homography), roi.size(), cv::INTER_LINEAR,
                        cv::BORDER_REPLICATE);
    const cv::Mat seen = frame(roi);

    // Match brightness and contrast inside the marker, so that lighting changes do not move the fit.
    cv::Mat mask = cv::Mat::zeros(roi.size(), CV_8U);
    std::vector<cv::Point> polygon;
    for (const auto& c : corners)
        polygon.emplace_back(int(std::lround(c.x - roi.x)), int(std::lround(c.y - roi.y)));
    cv::fillConvexPoly(mask, polygon, 255);
    cv::Scalar drawnMean, drawnDev, seenMean, seenDev;
    cv::meanStdDev(drawn, drawnMean, drawnDev, mask);
    cv::meanStdDev(seen, seenMean, seenDev, mask);
    if (drawnDev[0] < 1.0 || seenDev[0] < 1.0)
        return result;
    result.correlation = correlation(drawn, seen, mask);
    drawn.convertTo(drawn, CV_8U, seenDev[0] / drawnDev[0], seenMean[0] - drawnMean[0] * seenDev[0] / drawnDev[0]);

    std::vector<cv::Point2f> fromModel, at;
    for (const auto& m : model.gridPoints) {
        const cv::Point2f p = project({m}, shift * homography)[0];
        if (inside(p, roi.size(), 8.0f)) {
            fromModel.push_back(m);
            at.push_back(p);
        }
    }
    result.alignable = int(at.size());
    if (int(at.size()) < kMinPoints)
        return result;
    std::vector<cv::Point2f> moved;
    std::vector<unsigned char> status;
    std::vector<float> error;
    cv::calcOpticalFlowPyrLK(drawn, seen, at, moved, status, error, cv::Size(15, 15), reach,
                             cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 20, 0.01));
    std::vector<cv::Point2f> from, to;
    for (std::size_t i = 0; i < at.size(); ++i) {
        if (status[i] && cv::norm(moved[i] - at[i]) < 6.0 * reach) {
            from.push_back(fromModel[i]);
            to.emplace_back(moved[i].x + roi.x, moved[i].y + roi.y);
        }
    }
    if (int(from.size()) < kMinPoints)
        return result;
    std::vector<unsigned char> inliers;
    const cv::Mat refined = cv::findHomography(from, to, cv::RANSAC, 2.0, inliers, 500, 0.995);
    const int count = refined.empty() ? 0 : cv::countNonZero(inliers);
    if (count < kMinPoints || !plausibleHomography(model, cv::Matx33d(refined), frame.size()))
        return result;
    result.aligned = count;
    result.homography = cv::Matx33d(refined);
    if (result.correlation < kSureCorrelation) {
        // The alignment moved the picture onto the marker from some way off (the flow was lost, the
        // light jumped): judge the picture where it now lies.
        cv::warpPerspective(model.gray, drawn, cv::Mat(shift * result.homography), roi.size(), cv::INTER_LINEAR,
                            cv::BORDER_REPLICATE);
        result.correlation = correlation(drawn, seen, mask);
    }
    return result;
}

std::optional<TrackStep> trackMarker(const MarkerModel& model, const cv::Matx33d& previousHomography,
                                     const cv::Matx33d& predictedHomography, const FlowFrame& previous,
                                     const FlowFrame& current)
{
    const cv::Size size = current.gray.size();
    const auto projected = project(model.gridPoints, previousHomography);
    std::vector<cv::Point2f> modelPoints, before;
    for (std::size_t i = 0; i < projected.size(); ++i) {
        if (inside(projected[i], size, 4.0f)) {
            modelPoints.push_back(model.gridPoints[i]);
            before.push_back(projected[i]);
        }
    }
    if (int(before.size()) < kMinPoints)
        return std::nullopt;

    // The flow stops at a tenth of a pixel, or after 15 steps a level: the picture's alignment refines
    // every pose after it, and a jerk the flow has not followed by then only made it slower.
    const auto criteria = cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 15, 0.1);
    std::vector<cv::Point2f> after = project(modelPoints, predictedHomography);
    std::vector<cv::Point2f> back = before;
    std::vector<unsigned char> forwardOk, backwardOk;
    std::vector<float> error;
    cv::calcOpticalFlowPyrLK(previous.pyramid, current.pyramid, before, after, forwardOk, error, kFlowWindow,
                             kFlowLevels, criteria, cv::OPTFLOW_USE_INITIAL_FLOW);
    cv::calcOpticalFlowPyrLK(current.pyramid, previous.pyramid, after, back, backwardOk, error, kFlowWindow,
                             kFlowLevels, criteria, cv::OPTFLOW_USE_INITIAL_FLOW);
    std::vector<cv::Point2f> from, to;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (forwardOk[i] && backwardOk[i] && cv::norm(back[i] - before[i]) < kForwardBackwardPixels &&
            inside(after[i], size, 0.0f)) {
            from.push_back(modelPoints[i]);
            to.push_back(after[i]);
        }
    }
    if (int(from.size()) < kMinPoints)
        return std::nullopt;
    std::vector<unsigned char> inliers;
    const cv::Mat flowed = cv::findHomography(from, to, cv::RANSAC, 3.0, inliers, 500, 0.995);
    if (flowed.empty())
        return std::nullopt;
    TrackStep step;
    step.candidates = int(before.size());
    step.inliers = cv::countNonZero(inliers);
    if (step.inliers < kMinPoints || step.inliers * 10 < step.candidates * 3)
        return std::nullopt;
    if (!plausibleHomography(model, cv::Matx33d(flowed), size))
        return std::nullopt;
    step.alignment = alignWithMarker(model, cv::Matx33d(flowed), current.gray);
    step.homography = step.alignment.homography;
    step.visible = visibleShare(model, step.homography, size);
    return step;
}

} // namespace platform::opencv
