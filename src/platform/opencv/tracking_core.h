#pragma once
// TrackingCore: every target's state from frame to frame. A lost target is looked for by detection;
// a found one is confirmed by the next frame's tracking before it is reported (warm-up), or at once
// by the picture itself, then followed by tracking alone; one failed frame keeps the last pose as
// LIMITED (miss hysteresis), a second one loses it. Each tracked pose is checked against the marker picture drawn there: one the picture
// confirms is TRACKED, or EXTENDED_TRACKED while most of the marker is outside the frame; one it
// only half supports is LIMITED; one it contradicts (something else is there) is lost at once, as is
// a marker with less than a fifth in view. The search for lost targets detects once every few
// frames, so that looking costs less than finding. Detection runs on the frame or, in the background mode, on a worker thread while
// tracking goes on, and its result is carried forward to the newest frame by the flow.

#include "platform/ar_engine.h"
#include "platform/opencv/frame_tracker.h"
#include "platform/opencv/intrinsics.h"
#include "platform/opencv/marker_model.h"

#include <opencv2/core.hpp>

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform::opencv {

enum class DetectionMode { OnFrame, Background };

struct TargetReport {
    TargetStatusInfo status;
    std::optional<std::array<cv::Point2f, 4>> corners; // frame pixels, top-left first, clockwise
    Pose pose;
};

class TrackingCore {
public:
    explicit TrackingCore(DetectionMode mode, std::optional<Intrinsics> camera = std::nullopt,
                          double fieldOfViewDegrees = 60.0);
    ~TrackingCore();
    TrackingCore(const TrackingCore&) = delete;
    TrackingCore& operator=(const TrackingCore&) = delete;

    int addTarget(std::shared_ptr<const MarkerModel> model, double widthMetres);
    void removeTarget(int id);
    void setEnabled(int id, bool enabled);

    // One grey 8-bit frame; every target's report is current afterwards.
    void processFrame(const cv::Mat& gray);
    const TargetReport& report(int id) const;
    // Waits for a background detection in flight: what a camera's frame interval allows, for tools
    // and tests that play frames faster than a camera.
    void waitForDetection();
    // Detections run so far (on the frame or started on the worker): what the search has cost.
    int detections() const { return m_detections; }
    // Forgets the frames seen, e.g. after a pause: every target starts again from detection.
    void reset();
    // The camera's intrinsics for frames of this size: the setting, else from the field of view.
    const Intrinsics& camera(cv::Size frame);

private:
    enum class Phase { Lost, Candidate, Tracked, Missing };
    struct Target {
        std::shared_ptr<const MarkerModel> model;
        double widthMetres = 1.0;
        bool enabled = true;
        Phase phase = Phase::Lost;
        int misses = 0;
        cv::Matx33d homography; // in the previous frame
        cv::Matx33d motion = cv::Matx33d::eye(); // the last frame-to-frame motion, frame pixels
        bool detectedLastFrame = false; // a second sighting in a row confirms a candidate as well
        TargetReport report;
    };
    struct Detection {
        FlowFrame frame;
        std::vector<std::pair<int, Alignment>> found;
    };

    void track(Target& target, const FlowFrame& from, const FlowFrame& to);
    void detectOnFrame(const FlowFrame& frame);
    void startBackgroundDetection(const FlowFrame& frame);
    void takeBackgroundDetection(const FlowFrame& frame);
    void found(Target& target, const Alignment& sighting, cv::Size frame);
    void lose(Target& target);
    void updateReport(Target& target, const TrackStep& step, cv::Size frame);
    bool wanted(const Target& target) const;
    int enabledTargets() const; // markers that may be in a frame, tracked or looked for

    DetectionMode m_mode;
    std::optional<Intrinsics> m_camera;
    double m_fieldOfView;
    std::map<int, Target> m_targets;
    int m_nextId = 1;
    std::optional<FlowFrame> m_previous;
    std::optional<FlowFrame> m_spare; // buffers for the next frame
    std::future<Detection> m_detection;
    int m_searchWait = 0; // frames before the search may detect again
    int m_detections = 0;
};

} // namespace platform::opencv
