#include "platform/opencv/tracking_core.h"

#include "platform/check.h"
#include "platform/opencv/detector.h"
#include "platform/opencv/pose.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace platform::opencv {

namespace {

constexpr int kMissFrames = 1;          // failed frames that keep the last report
constexpr double kExtendedShare = 0.5;  // most of the marker outside the frame: extended tracking
constexpr double kLeavingShare = 0.2;   // less than this in view: the marker is not reported
constexpr int kSearchInterval = 3;      // while searching, one detection every this many frames

// What the picture drawn at the tracked pose says about it.
constexpr double kMatchingCorrelation = 0.5; // the picture is there, as drawn
constexpr double kAbsentCorrelation = 0.2;   // something else is there
constexpr double kAlignedShare = 0.4;        // of the grid points in view, agreeing after alignment
constexpr int kAlignedPoints = 10;
constexpr double kConfirmingCorrelation = 0.85; // a sighting this alike needs no second frame
constexpr double kConfirmingShare = 0.6;

constexpr int kOutsidePoints = 16;      // agreeing grid points a pose needs while most is outside

enum class Evidence { Strong, Weak, Absent };

Evidence judge(const Alignment& a)
{
    if (a.correlation < kAbsentCorrelation)
        return Evidence::Absent;
    const bool aligned = a.aligned >= kAlignedPoints && a.aligned >= kAlignedShare * a.alignable;
    return aligned && a.correlation >= kMatchingCorrelation ? Evidence::Strong : Evidence::Weak;
}

std::array<cv::Point2f, 4> cornersOf(const MarkerModel& model, const cv::Matx33d& h)
{
    std::vector<cv::Point2f> out;
    cv::perspectiveTransform(model.corners(), out, cv::Mat(h));
    return {out[0], out[1], out[2], out[3]};
}

// With most of the marker outside the frame, what is left may fit the picture at a wrong pose as
// well as at the right one (a plain poster above all): only a pose that many points confirm holds.
bool trustedOutside(const TrackStep& step)
{
    return step.visible >= kLeavingShare && judge(step.alignment) == Evidence::Strong &&
           step.alignment.aligned >= kOutsidePoints;
}

// A detection aligned with the picture and confirmed by it; nothing when the picture disagrees.
std::optional<Alignment> confirmedSighting(const MarkerModel& model, const FrameFeatures& features, const cv::Mat& gray)
{
    const auto h = detectMarker(model, features);
    if (!h)
        return std::nullopt;
    TrackStep sighting;
    sighting.alignment = alignWithMarker(model, *h, gray);
    sighting.homography = sighting.alignment.homography;
    sighting.visible = visibleShare(model, sighting.homography, gray.size());
    const bool trusted = sighting.visible >= kExtendedShare ? judge(sighting.alignment) == Evidence::Strong
                                                            : trustedOutside(sighting);
    if (!trusted || !plausibleHomography(model, sighting.homography, gray.size()))
        return std::nullopt;
    return sighting.alignment;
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
    m_detection = {};
    m_previous.reset();
    m_spare.reset();
    m_searchWait = 0;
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

int TrackingCore::enabledTargets() const
{
    return int(std::count_if(m_targets.begin(), m_targets.end(), [](const auto& t) { return t.second.enabled; }));
}

bool TrackingCore::wanted(const Target& target) const
{
    // A Missing target is searched for as well, so detection can recover it in the frame where the
    // flow failed. A Candidate is left to tracking.
    return target.enabled && (target.phase == Phase::Lost || target.phase == Phase::Missing);
}

void TrackingCore::processFrame(const cv::Mat& gray)
{
    FlowFrame current;
    if (m_spare) {
        current = std::move(*m_spare);
        m_spare.reset();
    }
    fillFlowFrame(current, gray);

    if (m_mode == DetectionMode::Background)
        takeBackgroundDetection(current);
    if (m_previous) {
        for (auto& [id, target] : m_targets) {
            if (target.enabled && target.phase != Phase::Lost) {
                ensurePyramid(*m_previous);
                ensurePyramid(current);
                track(target, *m_previous, current);
            }
        }
    }
    const bool anyWanted = std::any_of(m_targets.begin(), m_targets.end(), [this](const auto& t) { return wanted(t.second); });
    // The search keeps to its budget: one detection every kSearchInterval frames at most.
    if (m_searchWait > 0)
        --m_searchWait;
    if (anyWanted && m_searchWait == 0) {
        if (m_mode == DetectionMode::OnFrame) {
            detectOnFrame(current);
            m_searchWait = kSearchInterval;
            ++m_detections;
        } else if (!m_detection.valid()) {
            startBackgroundDetection(current);
            m_searchWait = kSearchInterval;
            ++m_detections;
        }
    }
    // The frame before last becomes the next one's buffers, unless a detection still reads it.
    if (m_previous && !m_detection.valid())
        m_spare = std::move(m_previous);
    m_previous = std::move(current);
}

void TrackingCore::track(Target& target, const FlowFrame& from, const FlowFrame& to)
{
    const cv::Matx33d predicted = target.motion * target.homography;
    auto step = trackMarker(*target.model, target.homography, predicted, from, to);
    const bool flowed = step.has_value();
    if (!step) {
        // The flow lost it (a jerk of the hand, a jump in the light): the picture, looked for where the
        // marker was (a jerk soon turns back) and where it was heading, may find it again.
        for (const cv::Matx33d& guess : {target.homography, predicted}) {
            TrackStep tried;
            tried.alignment = alignWithMarker(*target.model, guess, to.gray, 3);
            tried.homography = tried.alignment.homography;
            tried.visible = visibleShare(*target.model, tried.homography, to.gray.size());
            if (judge(tried.alignment) == Evidence::Strong) {
                step = tried;
                break;
            }
            if (!step || tried.alignment.correlation > step->alignment.correlation)
                step = tried;
        }
    }
    const bool wasCandidate = target.phase == Phase::Candidate;
    target.detectedLastFrame = false;
    const Evidence evidence = judge(step->alignment);
    // Most of the marker outside the frame leaves too little to tell a wrong pose from a right one:
    // only a pose the picture confirms is reported there.
    const bool followed = step->visible >= kExtendedShare
                              ? evidence == Evidence::Strong || (flowed && evidence == Evidence::Weak)
                              : trustedOutside(*step);
    if (followed) {
        target.motion = step->homography * target.homography.inv();
        target.homography = step->homography;
        target.phase = Phase::Tracked;
        target.misses = 0;
        updateReport(target, *step, to.gray.size());
        return;
    }
    // The flow followed something that is not the marker: it has gone (a hand over it, the phone
    // turned away), and so has the target, at once.
    const bool contradicted = flowed && evidence == Evidence::Absent;
    if (wasCandidate) {
        // Too fast for the flow, perhaps: a detection on this frame confirms it instead.
        target.phase = Phase::Lost;
        target.detectedLastFrame = !contradicted;
        return;
    }
    // So is a marker that went on out of the frame; one the flow lost in view may be back next frame.
    const bool leaving = visibleShare(*target.model, predicted, to.gray.size()) < kLeavingShare;
    if (++target.misses > kMissFrames || leaving || contradicted) {
        lose(target);
        return;
    }
    // The pose holds for this frame, moved on as the marker was moving, but only as LIMITED: nothing
    // confirms it (and nothing is reported where the picture is not). Either way a detection looks for
    // the marker on this frame.
    target.phase = Phase::Missing;
    target.homography = predicted;
    if (evidence == Evidence::Absent) {
        target.report = {};
    } else if (target.report.corners) {
        target.report.corners = cornersOf(*target.model, predicted);
        target.report.status.status = TargetStatus::Limited;
    }
    m_searchWait = 0;
}

void TrackingCore::lose(Target& target)
{
    target.phase = Phase::Lost;
    target.motion = cv::Matx33d::eye();
    target.report = {};
}

void TrackingCore::found(Target& target, const Alignment& alignment, cv::Size frame)
{
    const cv::Matx33d& homography = alignment.homography;
    // Two sightings in a row confirm each other only when they agree on the marker's size.
    const auto area = [&](const cv::Matx33d& h) {
        const auto c = cornersOf(*target.model, h);
        return cv::contourArea(std::vector<cv::Point2f>(c.begin(), c.end()));
    };
    const bool agree = target.detectedLastFrame && area(homography) < 1.6 * area(target.homography) &&
                       area(target.homography) < 1.6 * area(homography);
    // The picture itself, drawn at the sighting and closely matching the frame, confirms it at once.
    const bool unmistakable = alignment.correlation >= kConfirmingCorrelation &&
                       alignment.aligned >= kConfirmingShare * alignment.alignable;
    const bool confirmed = (target.phase == Phase::Lost && (agree || unmistakable)) || target.phase == Phase::Missing;
    if (target.phase == Phase::Lost)
        target.motion = agree ? homography * target.homography.inv() : cv::Matx33d::eye();
    target.homography = homography;
    target.detectedLastFrame = false;
    if (confirmed) {
        TrackStep step;
        step.homography = homography;
        step.alignment = alignment;
        step.visible = visibleShare(*target.model, homography, frame);
        target.phase = Phase::Tracked;
        target.misses = 0;
        updateReport(target, step, frame);
        return;
    }
    // A first sighting waits for the next frame to confirm it.
    target.phase = Phase::Candidate;
}

void TrackingCore::detectOnFrame(const FlowFrame& frame)
{
    const FrameFeatures features = frameFeatures(frame.gray, enabledTargets());
    for (auto& [id, target] : m_targets) {
        if (!wanted(target))
            continue;
        if (const auto sighting = confirmedSighting(*target.model, features, frame.gray))
            found(target, *sighting, frame.gray.size());
    }
}

void TrackingCore::startBackgroundDetection(const FlowFrame& frame)
{
    std::vector<std::pair<int, std::shared_ptr<const MarkerModel>>> models;
    for (const auto& [id, target] : m_targets)
        if (wanted(target))
            models.emplace_back(id, target.model);
    const int markers = enabledTargets();
    m_detection = std::async(std::launch::async, [frame, markers, models = std::move(models)] {
        Detection result{frame, {}};
        const FrameFeatures features = frameFeatures(frame.gray, markers);
        for (const auto& [id, model] : models) {
            if (const auto sighting = confirmedSighting(*model, features, frame.gray))
                result.found.emplace_back(id, *sighting);
        }
        return result;
    });
}

void TrackingCore::takeBackgroundDetection(const FlowFrame& current)
{
    if (!m_detection.valid() || m_detection.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    Detection detection = m_detection.get();
    if (!m_previous)
        return;
    for (const auto& [id, h] : detection.found) {
        auto it = m_targets.find(id);
        if (it == m_targets.end() || !wanted(it->second))
            continue;
        // Carry the sighting from the detected frame to the previous one, which tracking starts from.
        Target& target = it->second;
        if (detection.frame.gray.data == m_previous->gray.data) {
            found(target, h, current.gray.size());
            continue;
        }
        ensurePyramid(detection.frame);
        ensurePyramid(*m_previous);
        const auto step = trackMarker(*target.model, h.homography, h.homography, detection.frame, *m_previous);
        if (step && judge(step->alignment) == Evidence::Strong)
            found(target, step->alignment, current.gray.size());
    }
}

void TrackingCore::updateReport(Target& target, const TrackStep& step, cv::Size frame)
{
    TargetReport& report = target.report;
    report.corners = cornersOf(*target.model, target.homography);
    report.status.detail = TargetStatusDetail::None;
    if (judge(step.alignment) != Evidence::Strong)
        report.status.status = TargetStatus::Limited;
    else if (step.visible < kExtendedShare)
        report.status.status = TargetStatus::ExtendedTracked;
    else
        report.status.status = TargetStatus::Tracked;
    const double height = target.widthMetres * target.model->size.height / target.model->size.width;
    const std::vector<cv::Point2f> corners(report.corners->begin(), report.corners->end());
    if (const auto pose = markerPose(corners, target.widthMetres, height, camera(frame))) {
        report.pose = pose->pose;
        if (implausibleDistance(pose->distance))
            report.status.detail = TargetStatusDetail::WrongScale;
    }
}

} // namespace platform::opencv
