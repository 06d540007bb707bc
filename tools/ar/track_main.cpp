// vilmora-track: the AR engine alone on a camera sequence, one JSON line per frame.

#include "platform/opencv/camera_source.h"
#include "platform/opencv/marker_model.h"
#include "platform/opencv/target_rating.h"
#include "platform/opencv/tracking_core.h"
#include "tool_options.h"

#include <opencv2/core/utils/logger.hpp>
#include "track_output.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <thread>

namespace {

// Returns 1 so that main can report and leave in one statement; a wrong command line exits with 2
// instead. Messages go to stderr because stdout carries the JSON lines.
int fail(const std::string& message)
{
    std::cerr << "vilmora-track: " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR); // our own messages say what failed
    const auto parsed = artools::parseTrackOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto stop = platform::cli::stopStatus("vilmora-track", parsed, artools::trackHelp()))
        return *stop;
    const artools::TrackOptions& o = parsed->options;
    const auto bytes = platform::opencv::readPictureFile(o.target);
    if (!bytes)
        return fail(bytes.message());
    auto model = platform::opencv::makeMarkerModel(*bytes);
    if (!model)
        return fail(o.target.string() + ": " + model.message());
    const auto rating = platform::opencv::rateMarker(*model);
    std::cerr << "vilmora-track: " << o.target.string() << " rated " << rating.score << "/100: " << rating.reason << "\n";

    const auto camera = platform::opencv::parseCameraAddress(o.sequence);
    if (!camera)
        return fail(camera.message());
    auto source = platform::opencv::openCamera(*camera, platform::opencv::Loop::No);
    if (!source)
        return fail(source.message());

    using Mode = platform::opencv::DetectionMode;
    platform::opencv::TrackingCore core(o.background ? Mode::Background : Mode::OnFrame, o.intrinsics,
                                        o.fieldOfViewDegrees);
    const int id = core.addTarget(std::make_shared<const platform::opencv::MarkerModel>(std::move(*model)),
                                  o.widthMetres);
    // With --fps, frame N is handed over at N / fps seconds from the start, as a camera would, and a
    // detection runs on the worker while the frames go on.
    using Clock = std::chrono::steady_clock;
    if (o.fps)
        cv::setNumThreads(1); // each thread's work on its own core, so that the CPU time is the work's
    const auto begin = Clock::now();
    int searchFrames = 0;
    double searchCpuMs = 0;
    for (int frame = 0;; ++frame) {
        auto picture = (*source)->next();
        if (!picture)
            return fail(picture.message());
        if (picture->empty())
            break;
        if (o.fps)
            std::this_thread::sleep_until(begin + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(frame / *o.fps)));
        const bool searching = !core.report(id).corners;
        const std::clock_t cpuBefore = std::clock();
        const auto start = Clock::now();
        try {
            cv::Mat gray;
            cv::cvtColor(*picture, gray, cv::COLOR_BGR2GRAY);
            core.processFrame(gray);
        } catch (const cv::Exception& e) {
            return fail("frame " + std::to_string(frame) + " could not be processed: " + e.err);
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::cout << artools::trackLine(frame, core.report(id), ms) << "\n";
        if (o.fps && searching) {
            // The process's CPU time over the frame interval that follows: the worker's detection too.
            std::this_thread::sleep_until(begin + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>((frame + 1) / *o.fps)));
            searchCpuMs += 1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
            ++searchFrames;
        }
    }
    core.waitForDetection();
    if (o.fps) {
        char line[160];
        std::snprintf(line, sizeof line, "vilmora-track: %d detections; %d frames searching, %.1f ms CPU a frame\n",
                      core.detections(), searchFrames, searchFrames ? searchCpuMs / searchFrames : 0.0);
        std::cerr << line;
    }
    return std::cout.flush() ? 0 : 1;
}
