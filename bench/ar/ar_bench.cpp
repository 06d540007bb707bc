// The AR engine's tracker against two OpenCV-only baselines (ORB and AKAZE detect-and-match every
// frame with a RANSAC homography), on the same synthetic 640 × 480 sequences, in one run. OpenCV
// runs on one thread throughout, and the tracker detects on the frame, so that every cost is in the
// frame's time. Counters per sequence:
//   precision_5px   % of frames with half the marker or more in view reported within 5 px (corner RMS)
//   tracked_over_20 frames reported TRACKED more than 20 px off (or with no marker there)
//   extended_over_10 frames reported EXTENDED_TRACKED more than 10 px off
//   ghost           frames reported while the marker is not in the picture at all
//   reacquire       the longest wait, after the marker was (nearly) gone, from half of it back in view
//                   to a report within 5 px (-1: never); sequences where it leaves
//   ms_median, ms_p95  per frame
//   track_ms, track_ms_p95  the tracker's frames that only tracked (tracked before and after, no
//                   detection: the app runs those on its worker thread)
//   search_ms       the tracker's average cost per frame while nothing was tracked (sequences where
//                   the marker leaves; elsewhere that is the first frame alone)
//   track_per_orb, search_per_orb  those over ORB detect-and-match's median and mean on the same frames
//   jitter_px       static sequence: spread of the reported corners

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
#include <numeric>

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

// The low-texture poster (rated about 30) that partialexit films.
const cv::Mat& sparsePicture()
{
    static const cv::Mat picture = sequences::sparseMarker(320, 320, 2);
    return picture;
}

const cv::Mat& pictureFor(sequences::Motion motion)
{
    return motion == sequences::Motion::PartialExit ? sparsePicture() : markerPicture();
}

cv::Mat grey(const cv::Mat& bgr)
{
    cv::Mat g;
    cv::cvtColor(bgr, g, cv::COLOR_BGR2GRAY);
    return g;
}

// Each call builds a new model. run() and the benches below call it outside their per-frame
// timers, so model building stays out of frame_ms and track_ms.
std::shared_ptr<const MarkerModel> markerModel(const cv::Mat& picture)
{
    return std::make_shared<const MarkerModel>(std::move(*platform::opencv::makeMarkerModel(picture)));
}

const std::vector<Sequence>& allSequences()
{
    static const std::vector<Sequence> all = [] {
        std::vector<Sequence> out;
        for (const auto motion : sequences::allMotions()) {
            const cv::Mat& picture = pictureFor(motion);
            const cv::Mat backdrop = sequences::backdropFor(motion, kFrameSize, 11);
            Sequence s{motion, picture.size(), sequences::planSequence({motion, kFrames, kFrameSize, 3}, picture.size()),
                       {}, grey(picture)};
            cv::RNG rng(5);
            for (const auto& plan : s.plans)
                s.frames.push_back(grey(sequences::renderFrame(picture, backdrop, plan, rng)));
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

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    const auto at = values.begin() + std::min(values.size() - 1, std::size_t(q * double(values.size())));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

double median(std::vector<double> values)
{
    return quantile(std::move(values), 0.5);
}

double mean(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

// Milliseconds with their fraction, from the steady clock, so a change of the system time cannot
// distort a measurement.
double since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct RunResult {
    std::vector<arbench::Report> reports;
    std::vector<double> frameMs;
    std::vector<double> trackMs;       // frames that were tracking only
    std::vector<std::size_t> searching; // frames that began with nothing tracked
};

enum class Method { Ours, Orb, Akaze };

RunResult run(Method method, const Sequence& sequence)
{
    RunResult result;
    if (method == Method::Ours) {
        TrackingCore core(DetectionMode::OnFrame);
        const cv::Mat& picture = pictureFor(sequence.motion);
        const int id = core.addTarget(markerModel(picture), 0.2);
        bool tracked = false;
        for (std::size_t i = 0; i < sequence.frames.size(); ++i) {
            const int detections = core.detections();
            const auto start = std::chrono::steady_clock::now();
            core.processFrame(sequence.frames[i]);
            const double ms = since(start);
            const auto& report = core.report(id);
            result.frameMs.push_back(ms);
            if (tracked && report.corners && core.detections() == detections)
                result.trackMs.push_back(ms);
            if (!tracked)
                result.searching.push_back(i);
            tracked = report.corners.has_value();
            result.reports.push_back({report.corners, report.status.status == platform::TargetStatus::Tracked,
                                      report.status.status == platform::TargetStatus::ExtendedTracked});
        }
        return result;
    }
    arbench::DetectEveryFrame baseline(method == Method::Orb ? arbench::DetectEveryFrame::Features::Orb
                                                             : arbench::DetectEveryFrame::Features::Akaze,
                                       sequence.markerGray);
    for (std::size_t i = 0; i < sequence.frames.size(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto corners = baseline.frame(sequence.frames[i]);
        result.frameMs.push_back(since(start));
        result.reports.push_back({corners, corners.has_value()});
        result.searching.push_back(i);
    }
    return result;
}

bool leavesTheView(sequences::Motion motion)
{
    using M = sequences::Motion;
    return motion == M::OutOfView || motion == M::Vanish || motion == M::PartialExit;
}

void report(benchmark::State& state, const Sequence& sequence, const RunResult& r, const RunResult* orb)
{
    const arbench::Score s = arbench::score(sequence, r.reports);
    state.counters["precision_5px"] = s.inView ? 100.0 * s.within5 / s.inView : 0;
    state.counters["tracked_over_20"] = s.trackedOver20;
    state.counters["extended_over_10"] = s.extendedOver10;
    state.counters["ghost"] = s.reportedOut;
    state.counters["ms_median"] = median(r.frameMs);
    state.counters["ms_p95"] = quantile(r.frameMs, 0.95);
    std::vector<double> searchMs;
    if (leavesTheView(sequence.motion)) {
        for (const auto i : r.searching)
            searchMs.push_back(r.frameMs[i]);
        state.counters["search_ms"] = mean(searchMs);
    }
    if (!r.trackMs.empty()) {
        state.counters["track_ms"] = median(r.trackMs);
        state.counters["track_ms_p95"] = quantile(r.trackMs, 0.95);
    }
    if (orb) {
        std::vector<double> orbSearch;
        for (const auto i : r.searching)
            orbSearch.push_back(orb->frameMs[i]);
        if (!r.trackMs.empty())
            state.counters["track_per_orb"] = median(r.trackMs) / median(orb->frameMs);
        if (!searchMs.empty())
            state.counters["search_per_orb"] = mean(searchMs) / mean(orbSearch);
    }
    if (leavesTheView(sequence.motion))
        state.counters["reacquire"] = s.reacquireFrames;
    if (sequence.motion == sequences::Motion::Static)
        state.counters["jitter_px"] = s.jitter;
}

void sequenceBench(benchmark::State& state, Method method, sequences::Motion motion)
{
    cv::setNumThreads(1);
    const Sequence& sequence = sequenceOf(motion);
    RunResult r, orb;
    for (auto _ : state) {
        r = run(method, sequence);
        if (method == Method::Ours)
            orb = run(Method::Orb, sequence); // the reference, on the same frames in the same run
    }
    report(state, sequence, r, method == Method::Ours ? &orb : nullptr);
}

// Every sequence in one go: the figures to set side by side.
void allBench(benchmark::State& state, Method method)
{
    cv::setNumThreads(1);
    int inView = 0, within = 0, over20 = 0, extended10 = 0, out = 0;
    std::vector<double> frameMs, trackMs, searchMs, orbMs, orbSearchMs;
    for (auto _ : state) {
        inView = within = over20 = extended10 = out = 0;
        frameMs.clear();
        trackMs.clear();
        searchMs.clear();
        orbMs.clear();
        orbSearchMs.clear();
        for (const auto& sequence : allSequences()) {
            const RunResult r = run(method, sequence);
            const arbench::Score s = arbench::score(sequence, r.reports);
            inView += s.inView;
            within += s.within5;
            over20 += s.trackedOver20;
            extended10 += s.extendedOver10;
            out += s.reportedOut;
            frameMs.insert(frameMs.end(), r.frameMs.begin(), r.frameMs.end());
            trackMs.insert(trackMs.end(), r.trackMs.begin(), r.trackMs.end());
            const bool leaves = leavesTheView(sequence.motion);
            if (leaves)
                for (const auto i : r.searching)
                    searchMs.push_back(r.frameMs[i]);
            if (method == Method::Ours) {
                const RunResult orb = run(Method::Orb, sequence);
                orbMs.insert(orbMs.end(), orb.frameMs.begin(), orb.frameMs.end());
                if (leaves)
                    for (const auto i : r.searching)
                        orbSearchMs.push_back(orb.frameMs[i]);
            }
        }
    }
    state.counters["precision_5px"] = inView ? 100.0 * within / inView : 0;
    state.counters["tracked_over_20"] = over20;
    state.counters["extended_over_10"] = extended10;
    state.counters["ghost"] = out;
    state.counters["ms_median"] = median(frameMs);
    state.counters["ms_p95"] = quantile(frameMs, 0.95);
    state.counters["search_ms"] = mean(searchMs);
    if (!trackMs.empty()) {
        state.counters["track_ms"] = median(trackMs);
        state.counters["track_ms_p95"] = quantile(trackMs, 0.95);
    }
    if (!orbMs.empty()) {
        state.counters["track_per_orb"] = median(trackMs) / median(orbMs);
        state.counters["search_per_orb"] = mean(searchMs) / mean(orbSearchMs);
    }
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
