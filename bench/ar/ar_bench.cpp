// The AR engine's tracker against two OpenCV-only baselines (ORB and AKAZE detect-and-match every
// frame with a RANSAC homography), on the same synthetic 640 × 480 sequences, in one run. OpenCV
// runs on one thread throughout. Counters: precision_5px (% of in-view frames with a corner RMS
// error of 5 px or less), frame_ms (median per frame), track_ms (median per target over frames the
// tracker only tracked), reported_out (frames reported with the marker out of view), reacquire
// (frames from the marker's full return to a good report), jitter_px (static sequence).

#include "baselines.h"
#include "platform/opencv/detector.h"
#include "platform/opencv/tracking_core.h"
#include "scoring.h"
#include "sequences/marker_picture.h"
#include "sequences/sequence_render.h"

#include <benchmark/benchmark.h>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>

namespace {

using arbench::Corners;
using arbench::Sequence;
using platform::opencv::DetectionMode;
using platform::opencv::MarkerModel;
using platform::opencv::TrackingCore;

// Length of each single-marker sequence; the five-marker bench plans 30 frames of its own.
constexpr int kFrames = 60;
const cv::Size kFrameSize(640, 480);

// Built on the first call and kept for the life of the process, so the tracker and both baselines
// look for the same pixels.
const cv::Mat& markerPicture()
{
    static const cv::Mat picture = sequences::texturedMarker(320, 320, 7);
    return picture;
}

// The baselines take the marker in grey, while makeMarkerModel is handed the colour picture.
// Converted once and then shared.
const cv::Mat& markerGray()
{
    static const cv::Mat gray = [] {
        cv::Mat g;
        cv::cvtColor(markerPicture(), g, cv::COLOR_BGR2GRAY);
        return g;
    }();
    return gray;
}

// Each call builds a new model. run() and the benches below call it outside their per-frame
// timers, so model building stays out of frame_ms and track_ms.
std::shared_ptr<const MarkerModel> markerModel(const cv::Mat& picture)
{
    return std::make_shared<const MarkerModel>(std::move(*platform::opencv::makeMarkerModel(picture)));
}

// Renders all motions on the first call and keeps the frames in memory, so each method replays
// identical input. The first caller pays for the rendering, but the frame counters come from
// run()'s own timers and leave it out.
const std::vector<Sequence>& allSequences()
{
    static const std::vector<Sequence> all = [] {
        std::vector<Sequence> out;
        const cv::Mat backdrop = sequences::backdrop(kFrameSize, 11);
        for (const auto motion : sequences::allMotions()) {
            Sequence s{motion, markerPicture().size(),
                       sequences::planSequence({motion, kFrames, kFrameSize, 3}, markerPicture().size()), {}};
            // Seeded again for each motion, so the frames of one sequence do not depend on how
            // many sequences were rendered before it.
            cv::RNG rng(5);
            for (const auto& plan : s.plans) {
                // Declared inside the loop on purpose: copying a cv::Mat shares its pixels, so one
                // Mat reused across frames could leave all the stored entries showing the last
                // frame.
                cv::Mat gray;
                cv::cvtColor(sequences::renderFrame(markerPicture(), backdrop, plan, rng), gray, cv::COLOR_BGR2GRAY);
                s.frames.push_back(gray);
            }
            out.push_back(std::move(s));
        }
        return out;
    }();
    return all;
}

const Sequence& sequenceOf(sequences::Motion motion)
{
    for (const auto& s : allSequences())
        if (s.motion == motion)
            return s;
    // Reached only when allMotions() does not list the motion. report() goes by the motion stored
    // in the sequence it gets, so the counters then follow this first sequence.
    return allSequences().front();
}

// Takes a copy because nth_element reorders its input. An even count gives the upper of the two
// middle values, so {1, 2, 3, 4} yields 3, and an empty list yields 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Milliseconds with their fraction, from the steady clock, so a change of the system time cannot
// distort a measurement.
double since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// reports and frameMs hold one entry per frame in sequence order, which lets score() pair report i
// with plan i. trackMs is shorter and stays empty for the baselines.
struct RunResult {
    std::vector<std::optional<Corners>> reports;
    std::vector<double> frameMs;
    std::vector<double> trackMs; // frames that were tracking only
};

enum class Method { Ours, Orb, Akaze };

// Plays one sequence through one method and times each frame by itself. Setup, such as building
// the model or extracting the marker's features, happens before the first timer starts.
RunResult run(Method method, const Sequence& sequence)
{
    RunResult result;
    if (method == Method::Ours) {
        // A new core for each run, so no tracking state carries over from another sequence or
        // iteration.
        TrackingCore core(DetectionMode::OnFrame);
        const int id = core.addTarget(markerModel(markerPicture()), 0.2);
        bool tracked = false;
        for (const auto& frame : sequence.frames) {
            const auto start = std::chrono::steady_clock::now();
            core.processFrame(frame);
            // Read before the report is fetched, so the time covers processFrame alone.
            const double ms = since(start);
            const auto& report = core.report(id);
            result.frameMs.push_back(ms);
            // A frame counts as tracking only if the one before it was reported too. With reports
            // in frames 0 to 9, none in 10 and reports again from 11, the times of 1 to 9 and of
            // 12 onwards are kept. tracked must therefore be updated after this test.
            if (tracked && report.corners)
                result.trackMs.push_back(ms);
            tracked = report.corners.has_value();
            result.reports.push_back(report.corners);
        }
        return result;
    }
    arbench::DetectEveryFrame baseline(method == Method::Orb ? arbench::DetectEveryFrame::Features::Orb
                                                             : arbench::DetectEveryFrame::Features::Akaze,
                                       markerGray());
    for (const auto& frame : sequence.frames) {
        const auto start = std::chrono::steady_clock::now();
        result.reports.push_back(baseline.frame(frame));
        result.frameMs.push_back(since(start));
    }
    return result;
}

void report(benchmark::State& state, const Sequence& sequence, const RunResult& r)
{
    const arbench::Score s = arbench::score(sequence, r.reports);
    // Without any in-view frame the share is given as 0 instead of dividing by zero.
    state.counters["precision_5px"] = s.inView ? 100.0 * s.within5 / s.inView : 0;
    state.counters["frame_ms"] = median(r.frameMs);
    // Left out for the baselines, so a missing track_ms is not mistaken for a time of 0.
    if (!r.trackMs.empty())
        state.counters["track_ms"] = median(r.trackMs);
    state.counters["reported_out"] = s.reportedOut;
    // Stays at -1 when the marker never returned in full or no good report followed its return.
    if (sequence.motion == sequences::Motion::OutOfView)
        state.counters["reacquire"] = s.reacquireFrames;
    if (sequence.motion == sequences::Motion::Static)
        state.counters["jitter_px"] = s.jitter;
}

// The result outlives the loop so that scoring stays out of the benchmark's time. With more than
// one iteration only the last run would be scored.
void sequenceBench(benchmark::State& state, Method method, sequences::Motion motion)
{
    cv::setNumThreads(1);
    const Sequence& sequence = sequenceOf(motion);
    RunResult r;
    for (auto _ : state)
        r = run(method, sequence);
    report(state, sequence, r);
}

// Every sequence in one go: the figures to set side by side.
void allBench(benchmark::State& state, Method method)
{
    cv::setNumThreads(1);
    // Counts are pooled over the sequences before dividing, so each in-view frame weighs the same:
    // 50 of 50 in one sequence and 0 of 10 in another give 83.3%, not 50%.
    int inView = 0, within = 0, out = 0;
    std::vector<double> frameMs, trackMs;
    for (auto _ : state) {
        // Reset on each pass, so the counters describe the last iteration only.
        inView = within = out = 0;
        frameMs.clear();
        trackMs.clear();
        for (const auto& sequence : allSequences()) {
            const RunResult r = run(method, sequence);
            const arbench::Score s = arbench::score(sequence, r.reports);
            inView += s.inView;
            within += s.within5;
            out += s.reportedOut;
            frameMs.insert(frameMs.end(), r.frameMs.begin(), r.frameMs.end());
            trackMs.insert(trackMs.end(), r.trackMs.begin(), r.trackMs.end());
        }
    }
    state.counters["precision_5px"] = inView ? 100.0 * within / inView : 0;
    state.counters["frame_ms"] = median(frameMs);
    if (!trackMs.empty())
        state.counters["track_ms"] = median(trackMs);
    state.counters["reported_out"] = out;
}

// Detection alone on a frame where the marker covers 6% of it.
void detectBench(benchmark::State& state)
{
    cv::setNumThreads(1);
    const Sequence& sequence = sequenceOf(sequences::Motion::Small);
    const auto model = markerModel(markerPicture());
    int found = 0;
    for (auto _ : state) {
        // Feature extraction is timed together with the matching; the marker's own model was built
        // before the loop.
        const auto features = platform::opencv::frameFeatures(sequence.frames[0]);
        found = platform::opencv::detectMarker(*model, features).has_value() ? 1 : 0;
    }
    state.counters["found_at_6pct"] = found;
}

// Five markers, each covering 6% of the frame, tracked together on one core.
void fiveTargetsBench(benchmark::State& state)
{
    cv::setNumThreads(1);
    // Shifts in frame pixels with y pointing down: four markers move towards the corners and the
    // third stays where its plan puts it.
    const cv::Point2d offsets[5] = {{-190, -125}, {190, -125}, {0, 0}, {-190, 125}, {190, 125}};
    std::vector<cv::Mat> pictures;
    std::vector<std::vector<sequences::FramePlan>> plans;
    for (int i = 0; i < 5; ++i) {
        pictures.push_back(sequences::texturedMarker(320, 320, 21 + i));
        auto p = sequences::planSequence({sequences::Motion::Small, 30, kFrameSize, 3}, pictures.back().size());
        // Multiplied from the left, so the shift applies after the marker's projection: with the
        // first offset a point at (320, 240) in the frame moves to (130, 115).
        const cv::Matx33d shift(1, 0, offsets[i].x, 0, 1, offsets[i].y, 0, 0, 1);
        for (auto& plan : p)
            plan.homography = shift * plan.homography;
        plans.push_back(std::move(p));
    }
    std::vector<cv::Mat> frames;
    cv::RNG rng(5);
    for (int f = 0; f < 30; ++f) {
        // Each render takes the previous result as its background, so the five markers end up in
        // one picture.
        cv::Mat frame = sequences::backdrop(kFrameSize, 11);
        for (int i = 0; i < 5; ++i)
            frame = sequences::renderFrame(pictures[i], frame, plans[i][f], rng);
        cv::Mat gray;
        cv::cvtColor(frame, gray, cv::COLOR_BGR2GRAY);
        frames.push_back(gray);
    }
    std::vector<double> allTracked;
    for (auto _ : state) {
        allTracked.clear();
        TrackingCore core(DetectionMode::OnFrame);
        std::vector<int> ids;
        for (const auto& p : pictures)
            ids.push_back(core.addTarget(markerModel(p), 0.2));
        bool before = false;
        for (const auto& frame : frames) {
            const auto start = std::chrono::steady_clock::now();
            core.processFrame(frame);
            const double ms = since(start);
            // True only when all five targets have corners. As in run(), a time is kept only if
            // this held for the previous frame as well.
            const bool now = std::all_of(ids.begin(), ids.end(), [&](int id) { return core.report(id).corners.has_value(); });
            if (before && now)
                allTracked.push_back(ms);
            before = now;
        }
    }
    // Unlike in the other benches, frame_ms here covers only frames with all five tracked, at most
    // 29 of the 30 because the first has no predecessor.
    const double ms = median(allTracked);
    state.counters["frames_all_tracked"] = double(allTracked.size());
    state.counters["frame_ms"] = ms;
    // If the five were never tracked together the median is 0, and fps is then 0 as well.
    state.counters["fps"] = ms > 0 ? 1000.0 / ms : 0;
}

const char* methodName(Method m)
{
    return m == Method::Ours ? "vilmora" : m == Method::Orb ? "orb_every_frame" : "akaze_every_frame";
}

// The initialiser runs during static initialisation, which puts the benchmarks in the library's
// registry before its main function looks for them.
const bool registered = [] {
    for (const auto method : {Method::Ours, Method::Orb, Method::Akaze}) {
        // One iteration already replays whole sequences, and the counters take their medians over
        // those frames.
        benchmark::RegisterBenchmark((std::string("AllSequences/") + methodName(method)).c_str(), allBench, method)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        for (const auto motion : sequences::allMotions())
            benchmark::RegisterBenchmark(
                (std::string("Sequence/") + std::string(sequences::motionName(motion)) + "/" + methodName(method)).c_str(),
                sequenceBench, method, motion)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    }
    // No fixed iteration count here: the library repeats this short benchmark until its timing
    // settles.
    benchmark::RegisterBenchmark("DetectAt6Percent", detectBench)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FiveTargets", fiveTargetsBench)->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
