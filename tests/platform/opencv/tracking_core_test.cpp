// The tracker on short synthetic sequences with known corners: precise where the marker is in
// view, silent where it is not, back within three frames after it returns.

#include "platform/opencv/tracking_core.h"
#include "sequences/marker_picture.h"
#include "sequences/sequence_plan.h"
#include "sequences/sequence_render.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>

using namespace platform::opencv;
using sequences::Motion;

namespace {

// plans[i] and reports[i] describe the same frame, the first what was drawn and the second what
// the tracker said about it. The two sizes are kept because the true corners and the visible share
// are computed from them.
struct TrackedRun {
    std::vector<sequences::FramePlan> plans;
    std::vector<TargetReport> reports;
    cv::Size marker;
    cv::Size frame;
};

// Renders a planned sequence frame by frame, feeds it to a new tracker and records one report per
// frame. The marker, plan, backdrop and noise use fixed seeds, so a run sees the same pictures
// each time.
TrackedRun track(Motion motion, int frames, DetectionMode mode = DetectionMode::OnFrame)
{
    const cv::Mat marker = sequences::texturedMarker(320, 320, 7);
    const sequences::SequenceRequest request{motion, frames, {640, 480}, 3};
    TrackedRun run{sequences::planSequence(request, marker.size()), {}, marker.size(), request.size};
    const cv::Mat backdrop = sequences::backdrop(request.size, 11);
    cv::RNG rng(5);
    TrackingCore core(mode);
    auto model = makeMarkerModel(marker);
    EXPECT_TRUE(model.ok());
    const int id = core.addTarget(std::make_shared<const MarkerModel>(std::move(*model)), 0.2);
    for (const auto& plan : run.plans) {
        cv::Mat gray;
        cv::cvtColor(sequences::renderFrame(marker, backdrop, plan, rng), gray, cv::COLOR_BGR2GRAY);
        // The order matters: the report is read after the frame is processed and any detection has
        // ended, so in Background mode the result does not depend on thread timing.
        core.processFrame(gray);
        core.waitForDetection(); // as a camera's frame interval would
        run.reports.push_back(core.report(id));
    }
    return run;
}

// Root mean square distance in pixels between the true and reported corners. If each corner is off
// by 3 across and 4 down, each distance is 5, the squares add up to 100, and the root of 100 / 4
// is 5. The report for frame i must have corners, as they are dereferenced unchecked.
double cornerError(const TrackedRun& run, std::size_t i)
{
    // Corners are compared index by index, so a correct outline that starts from another corner
    // counts as a large error.
    const auto truth = sequences::frameCorners(run.plans[i], run.marker);
    double sum = 0;
    for (int k = 0; k < 4; ++k)
        sum += std::pow(cv::norm(truth[k] - (*run.reports[i].corners)[k]), 2);
    return std::sqrt(sum / 4);
}

} // namespace

TEST(TrackingCore, FollowsTheMarkerWithinFivePixelsThroughEveryKindOfMotion)
{
    static const struct {
        Motion motion;
        int frames;
    } cases[] = {{Motion::Static, 8},  {Motion::Rotation, 24}, {Motion::Tilt, 16},     {Motion::Scale, 16},
                 {Motion::Blur, 12},   {Motion::Lighting, 12}, {Motion::Occlusion, 12}, {Motion::Small, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(sequences::motionName(c.motion)));
        const TrackedRun run = track(c.motion, c.frames);
        // Frame 0 is the detection; it is confirmed, and reported, from the next frame on.
        EXPECT_EQ(run.reports[0].status.status, platform::TargetStatus::NoPose);
        // The loop starts at 1 because frame 0 has no pose yet. The ASSERT on the corners must
        // come before cornerError, which reads them.
        for (std::size_t i = 1; i < run.reports.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(run.reports[i].corners.has_value());
            EXPECT_NE(run.reports[i].status.status, platform::TargetStatus::NoPose);
            EXPECT_LT(cornerError(run, i), 5.0);
        }
    }
}

TEST(TrackingCore, ReportsNothingOutOfViewAndComesBackWithinThreeFrames)
{
    for (const auto mode : {DetectionMode::OnFrame, DetectionMode::Background}) {
        SCOPED_TRACE(mode == DetectionMode::OnFrame ? "on the frame" : "in the background");
        const TrackedRun run = track(Motion::OutOfView, 40, mode);
        // back becomes the first frame with the marker wholly in view after it was wholly gone.
        // Frames where it is partly visible are held to neither rule, and back >= 0 proves that
        // the sequence really left and returned.
        int back = -1;
        bool wasGone = false;
        for (std::size_t i = 0; i < run.plans.size(); ++i) {
            const double visible = sequences::visibleShare(run.plans[i], run.marker, run.frame);
            if (visible == 0.0) {
                wasGone = true;
                EXPECT_FALSE(run.reports[i].corners.has_value()) << "frame " << i;
                EXPECT_EQ(run.reports[i].status.status, platform::TargetStatus::NoPose) << "frame " << i;
            } else if (wasGone && back < 0 && visible == 1.0) {
                back = int(i);
            }
        }
        ASSERT_GE(back, 0);
        int found = -1;
        // A report counts as found only if its corners are also accurate. With back at 20, a good
        // report at frame 23 passes and one at 24 fails.
        for (std::size_t i = back; i < run.reports.size() && found < 0; ++i)
            if (run.reports[i].corners && cornerError(run, i) < 5.0)
                found = int(i);
        ASSERT_GE(found, 0);
        EXPECT_LE(found - back, 3);
    }
}

// In the motion test a static marker is reported from its second frame on, so three frames are
// enough for a target wrongly left active to show up. The two targets share one model, yet each is
// switched off in its own way.
TEST(TrackingCore, ADisabledOrRemovedTargetIsNotReported)
{
    const cv::Mat marker = sequences::texturedMarker(320, 320, 7);
    const sequences::SequenceRequest request{Motion::Static, 3, {640, 480}, 3};
    const auto plans = sequences::planSequence(request, marker.size());
    const cv::Mat backdrop = sequences::backdrop(request.size, 11);
    cv::RNG rng(5);
    TrackingCore core(DetectionMode::OnFrame);
    auto model = std::make_shared<const MarkerModel>(std::move(*makeMarkerModel(marker)));
    const int off = core.addTarget(model, 0.2);
    const int gone = core.addTarget(model, 0.2);
    core.setEnabled(off, false);
    core.removeTarget(gone);
    for (const auto& plan : plans) {
        cv::Mat gray;
        cv::cvtColor(sequences::renderFrame(marker, backdrop, plan, rng), gray, cv::COLOR_BGR2GRAY);
        core.processFrame(gray);
    }
    EXPECT_FALSE(core.report(off).corners.has_value());
    EXPECT_FALSE(core.report(gone).corners.has_value());
}
