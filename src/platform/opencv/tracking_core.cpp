/*
 * Follows flat marker pictures through a stream of grey frames and keeps a status, four corners
 * and a pose for each target. processFrame drives it: targets already sighted are tracked by flow
 * from the previous frame to the new one, then those without a fix go to detection, which passes
 * sightings to found. A target's homography refers to the frame held in m_previous, so tracking
 * and detection must both leave it that way before the next call. In Background mode the worker
 * gets copies of the frame and model pointers and answers through m_detection, so it does not
 * touch the target map.
 */
#include "platform/opencv/tracking_core.h"

#include "platform/check.h"
#include "platform/opencv/detector.h"
#include "platform/opencv/pose.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace platform::opencv {

namespace {

constexpr int kMissFrames = 1;        // failed frames that keep the last report
constexpr double kExtendedShare = 0.35; // below this share of the marker in view: extended tracking
// A well visible marker with fewer inliers than this is Limited. found() fills in exactly this
// number, so a confirmed detection does not count as Limited.
constexpr int kLimitedInliers = 14;
// When a step fails and less than this share of the predicted marker is in view, the target is
// lost without a frame's grace.
constexpr double kLeavingShare = 0.2;

std::array<cv::Point2f, 4> cornersOf(const MarkerModel& model, const cv::Matx33d& h)
{
    std::vector<cv::Point2f> out;
    cv::perspectiveTransform(model.corners(), out, cv::Mat(h));
    return {out[0], out[1], out[2], out[3]};
}

} // namespace

TrackingCore::TrackingCore(DetectionMode mode, std::optional<Intrinsics> camera, double fieldOfViewDegrees)
    : m_mode(mode), m_camera(camera), m_fieldOfView(fieldOfViewDegrees)
{
}

TrackingCore::~TrackingCore()
{
    if (m_detection.valid())
        m_detection.wait();
}

int TrackingCore::addTarget(std::shared_ptr<const MarkerModel> model, double widthMetres)
{
    VILMORA_CHECK(model != nullptr);
    Target target;
    target.model = std::move(model);
    target.widthMetres = widthMetres;
    // Ids only grow, so a late background result for a removed target cannot land on a newer one.
    const int id = m_nextId++;
    m_targets.emplace(id, std::move(target));
    return id;
}

void TrackingCore::removeTarget(int id)
{
    m_targets.erase(id);
}

void TrackingCore::setEnabled(int id, bool enabled)
{
    auto it = m_targets.find(id);
    if (it == m_targets.end())
        return;
    it->second.enabled = enabled;
    // Disabling drops the report too. Once enabled again the target starts as Lost and has to be
    // detected and confirmed anew.
    if (!enabled) {
        it->second.phase = Phase::Lost;
        it->second.report = {};
    }
}

const TargetReport& TrackingCore::report(int id) const
{
    // Unknown ids get a reference to this empty report, so it has to outlive the call.
    static const TargetReport none;
    const auto it = m_targets.find(id);
    return it == m_targets.end() ? none : it->second.report;
}

void TrackingCore::waitForDetection()
{
    if (m_detection.valid())
        m_detection.wait();
}

void TrackingCore::reset()
{
    if (m_detection.valid())
        m_detection.wait();
    // Dropping the result keeps a sighting made before the reset from being carried onto later
    // frames.
    m_detection = {};
    m_previous.reset();
    for (auto& [id, target] : m_targets) {
        target.phase = Phase::Lost;
        target.report = {};
    }
}

const Intrinsics& TrackingCore::camera(cv::Size frame)
{
    if (!m_camera)
        m_camera = intrinsicsFromFieldOfView(m_fieldOfView, frame.width, frame.height);
    return *m_camera;
}

bool TrackingCore::wanted(const Target& target) const
{
    // A Missing target is searched for as well, so detection can recover it in the frame where the
    // flow failed. A Candidate is left to tracking.
    return target.enabled && (target.phase == Phase::Lost || target.phase == Phase::Missing);
}

void TrackingCore::processFrame(const cv::Mat& gray)
{
    // The frame is kept as m_previous and may be shared with the worker, so it needs pixels of its
    // own that the caller cannot overwrite.
    FlowFrame current = makeFlowFrame(gray.clone());
    // This comes before tracking because it places sightings on m_previous; the loop below can
    // then confirm them on the current frame.
    if (m_mode == DetectionMode::Background)
        takeBackgroundDetection(current);
    if (m_previous) {
        for (auto& [id, target] : m_targets)
            if (target.enabled && target.phase != Phase::Lost)
                track(target, *m_previous, current);
    }
    const bool anyWanted = std::any_of(m_targets.begin(), m_targets.end(), [this](const auto& t) { return wanted(t.second); });
    if (anyWanted) {
        if (m_mode == DetectionMode::OnFrame)
            detectOnFrame(current);
        else if (!m_detection.valid())
            startBackgroundDetection(current);
    }
    m_previous = std::move(current);
}

void TrackingCore::track(Target& target, const FlowFrame& from, const FlowFrame& to)
{
    // Assumes the marker repeats its last frame-to-frame motion, which gives the flow a starting
    // point near the right place.
    const cv::Matx33d predicted = target.motion * target.homography;
    const auto step = trackMarker(*target.model, target.homography, predicted, from, to);
    const bool wasCandidate = target.phase == Phase::Candidate;
    target.detectedLastFrame = false;
    if (step) {
        // New position times the inverse of the old one leaves the motion between the two frames,
        // so the old homography must be read before it is replaced.
        target.motion = step->homography * target.homography.inv();
        target.homography = step->homography;
        target.phase = Phase::Tracked;
        target.misses = 0;
        updateReport(target, &*step, to.gray.size());
        return;
    }
    if (wasCandidate) {
        // Too fast for the flow, perhaps: a detection on this frame confirms it instead.
        target.phase = Phase::Lost;
        target.detectedLastFrame = true;
        return;
    }
    // A marker that went on out of the frame is gone at once; one in view may be back next frame.
    const bool leaving = visibleShare(*target.model, predicted, to.gray.size()) < kLeavingShare;
    // With kMissFrames at 1, the first failure counts 1 and leaves the target Missing; a second in
    // a row counts 2 and loses it.
    if (++target.misses > kMissFrames || leaving) {
        target.phase = Phase::Lost;
        target.motion = cv::Matx33d::eye();
        target.report = {};
        return;
    }
    // The report holds for this frame, moved on as the marker was moving.
    target.phase = Phase::Missing;
    target.homography = predicted;
    // Just the corners move on; pose and status stay those of the last good step.
    if (target.report.corners)
        target.report.corners = cornersOf(*target.model, predicted);
}

void TrackingCore::found(Target& target, const cv::Matx33d& homography, cv::Size frame)
{
    // Two sightings in a row confirm each other only when they agree on the marker's size.
    const auto area = [&](const cv::Matx33d& h) {
        const auto c = cornersOf(*target.model, h);
        return cv::contourArea(std::vector<cv::Point2f>(c.begin(), c.end()));
    };
    // The areas may differ by a factor below 1.6 either way: 10000 and 15000 square pixels agree,
    // 10000 and 17000 do not.
    const bool agree = target.detectedLastFrame && area(homography) < 1.6 * area(target.homography) &&
                       area(target.homography) < 1.6 * area(homography);
    // A Missing target was confirmed before, so one sighting is enough to bring it back.
    const bool confirmed = (target.phase == Phase::Lost && agree) || target.phase == Phase::Missing;
    // Two agreeing sightings also give a first motion estimate; a single one starts from no
    // motion. A Missing target keeps the motion it had.
    if (target.phase == Phase::Lost)
        target.motion = agree ? homography * target.homography.inv() : cv::Matx33d::eye();
    target.homography = homography;
    target.detectedLastFrame = false;
    if (confirmed) {
        TrackStep step;
        step.homography = homography;
        step.inliers = kLimitedInliers;
        step.visible = visibleShare(*target.model, homography, frame);
        target.phase = Phase::Tracked;
        target.misses = 0;
        updateReport(target, &step, frame);
        return;
    }
    // A first sighting waits for the next frame to confirm it.
    target.phase = Phase::Candidate;
}

void TrackingCore::detectOnFrame(const FlowFrame& frame)
{
    // Features are computed once per frame and shared by all the targets searched for.
    const FrameFeatures features = frameFeatures(frame.gray);
    for (auto& [id, target] : m_targets) {
        if (!wanted(target))
            continue;
        if (auto h = detectMarker(*target.model, features)) {
            const cv::Matx33d refined = refineAgainstMarker(*target.model, *h, frame.gray);
            if (plausibleHomography(*target.model, refined, frame.gray.size()))
                found(target, refined, frame.gray.size());
        }
    }
}

void TrackingCore::startBackgroundDetection(const FlowFrame& frame)
{
    std::vector<std::pair<int, std::shared_ptr<const MarkerModel>>> models;
    for (const auto& [id, target] : m_targets)
        if (wanted(target))
            models.emplace_back(id, target.model);
    // Everything is captured by value: the shared model pointers keep the models alive even if
    // their targets are removed while the worker runs.
    m_detection = std::async(std::launch::async, [frame, models = std::move(models)] {
        Detection result{frame, {}};
        const FrameFeatures features = frameFeatures(frame.gray);
        for (const auto& [id, model] : models) {
            if (auto h = detectMarker(*model, features)) {
                const cv::Matx33d refined = refineAgainstMarker(*model, *h, frame.gray);
                if (plausibleHomography(*model, refined, frame.gray.size()))
                    result.found.emplace_back(id, refined);
            }
        }
        return result;
    });
}

void TrackingCore::takeBackgroundDetection(const FlowFrame& current)
{
    // A zero wait merely polls, so a detection still running does not hold up the frame.
    if (!m_detection.valid() || m_detection.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // get() leaves the future invalid, which is what lets processFrame start the next detection.
    Detection detection = m_detection.get();
    if (!m_previous)
        return;
    for (const auto& [id, h] : detection.found) {
        auto it = m_targets.find(id);
        if (it == m_targets.end() || !wanted(it->second))
            continue;
        // Carry the sighting from the detected frame to the previous one, which tracking starts from.
        Target& target = it->second;
        // Copies of a cv::Mat share their pixels, so equal data pointers mean the detected frame
        // is still the previous one and no carrying is needed.
        if (detection.frame.gray.data == m_previous->gray.data) {
            found(target, h, current.gray.size());
            continue;
        }
        // No motion is known between the two frames, so the sighting itself serves as the
        // prediction. If the flow fails, the sighting is dropped.
        const auto step = trackMarker(*target.model, h, h, detection.frame, *m_previous);
        if (step)
            found(target, step->homography, current.gray.size());
    }
}

void TrackingCore::updateReport(Target& target, const TrackStep* step, cv::Size frame)
{
    TargetReport& report = target.report;
    report.corners = cornersOf(*target.model, target.homography);
    report.status.detail = TargetStatusDetail::None;
    // Visibility is tested first, so a marker mostly out of view is ExtendedTracked however few
    // inliers it has.
    if (step->visible < kExtendedShare)
        report.status.status = TargetStatus::ExtendedTracked;
    else if (step->inliers < kLimitedInliers)
        report.status.status = TargetStatus::Limited;
    else
        report.status.status = TargetStatus::Tracked;
    // The height follows the picture's proportions: 0.2 m wide with an 800 by 600 picture gives
    // 0.15 m.
    const double height = target.widthMetres * target.model->size.height / target.model->size.width;
    const std::vector<cv::Point2f> corners(report.corners->begin(), report.corners->end());
    // When no pose can be solved, the corners and status are new but the earlier pose stays in the
    // report.
    if (const auto pose = markerPose(corners, target.widthMetres, height, camera(frame))) {
        report.pose = pose->pose;
        if (implausibleDistance(pose->distance))
            report.status.detail = TargetStatusDetail::WrongScale;
    }
}

} // namespace platform::opencv
