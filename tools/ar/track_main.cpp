// vilmora-track: the AR engine alone on a camera sequence, one JSON line per frame.

#include "platform/opencv/camera_source.h"
#include "platform/opencv/marker_model.h"
#include "platform/opencv/target_rating.h"
#include "platform/opencv/tracking_core.h"
#include "tool_options.h"

#include <opencv2/core/utils/logger.hpp>
#include "track_output.h"

#include <opencv2/imgproc.hpp>

#include <chrono>
#include <iostream>

namespace {

// Returns 1 so that main can report and leave in one statement; a wrong command line exits with 2
// instead. Messages go to stderr because stdout carries the JSON lines.
int fail(const std::string& message)
{
    std::cerr << "vilmora-track: " << message << "\n";
    return 1;
}

} // namespace

// Everything that can fail early is done before the first frame: options, marker picture, model
// and camera source. The loop then reads, tracks and prints one frame at a time. A failure midway
// returns 1, with the lines of the earlier frames already sent to stdout.
int main(int argc, char** argv)
{
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR); // our own messages say what failed
    const auto parsed = artools::parseTrackOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed) {
        std::cerr << "vilmora-track: " << parsed.message() << "\n\n" << artools::kTrackHelp;
        return 2;
    }
    if (parsed->help) {
        std::cout << artools::kTrackHelp;
        return 0;
    }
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
    // The move hands the model's contents to the tracker, so rateMarker has to run before it and
    // *model must not be read afterwards.
    const int id = core.addTarget(std::make_shared<const platform::opencv::MarkerModel>(std::move(*model)),
                                  o.widthMetres);
    for (int frame = 0;; ++frame) {
        auto picture = (*source)->next();
        if (!picture)
            return fail(picture.message());
        // An empty picture marks the end of the sequence, unlike the error above. It must be
        // caught before cvtColor, which throws on an empty picture.
        if (picture->empty())
            break;
        // The clock covers the grey conversion and processFrame, but neither reading the picture
        // nor printing the line.
        const auto start = std::chrono::steady_clock::now();
        try {
            cv::Mat gray;
            cv::cvtColor(*picture, gray, cv::COLOR_BGR2GRAY);
            core.processFrame(gray);
        } catch (const cv::Exception& e) {
            return fail("frame " + std::to_string(frame) + " could not be processed: " + e.err);
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::cout << artools::trackLine(frame, core.report(id), ms) << "\n";
    }
    // The flush forces out what is still buffered, so output that could not be written, say to a
    // full disk, ends in 1 instead of 0.
    return std::cout.flush() ? 0 : 1;
}
