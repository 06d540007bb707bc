/*
 * Renders a planned sequence to numbered pictures and records the ground truth beside them.
 * writeSequence plans all frames first, then renders, encodes and saves them one by one while it
 * gathers a truth line for each. Pictures and truth alike go through writeWhole, and the first
 * error stops the work and is returned.
 */
#include "sequences/sequence_writer.h"

#include "sequences/marker_picture.h"
#include "sequences/sequence_render.h"

#include <opencv2/imgcodecs.hpp>

#include <cstdio>
#include <fstream>

namespace sequences {

namespace {

platform::Result<void> writeWhole(const std::filesystem::path& path, const std::string& bytes)
{
    // Written beside the target, then renamed over it: a reader never sees half a file.
    const std::filesystem::path temp = path.string() + ".part";
    {
        // The inner block closes the stream before the rename, which some systems refuse on an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.flush();
        // A failed open, write or flush leaves the stream in a failed state, so this one check
        // after the flush covers all three.
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return platform::Error{"cannot write " + path.string()};
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec)
        return platform::Error{"cannot write " + path.string() + ": " + ec.message()};
    return platform::success();
}

} // namespace

platform::Result<void> writePicture(const std::filesystem::path& path, const cv::Mat& picture)
{
    std::vector<unsigned char> bytes;
    try {
        // The extension picks the format; a path without one gets PNG data under the name as
        // given.
        if (!cv::imencode(path.extension().string().empty() ? ".png" : path.extension().string(), picture, bytes))
            return platform::Error{"cannot encode " + path.string()};
    } catch (const cv::Exception& e) {
        return platform::Error{"cannot encode " + path.string() + ": " + e.err};
    }
    return writeWhole(path, std::string(bytes.begin(), bytes.end()));
}

std::string truthLine(int frame, const FramePlan& plan, cv::Size marker, cv::Size size)
{
    const double visible = visibleShare(plan, marker, size);
    std::string line = "{\"frame\": " + std::to_string(frame) + ", \"corners\": ";
    // Corners are written as soon as one sample point is visible, and some may lie outside the
    // frame. Only a share of 0 gives null, which includes frames where markerShown is false.
    if (visible <= 0.0) {
        line += "null";
    } else {
        line += "[";
        const auto corners = frameCorners(plan, marker);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            char text[64];
            std::snprintf(text, sizeof text, "%s[%.2f, %.2f]", i ? ", " : "", corners[i].x, corners[i].y);
            line += text;
        }
        line += "]";
    }
    char tail[48];
    std::snprintf(tail, sizeof tail, ", \"visible\": %.2f}", visible);
    return line + tail;
}

platform::Result<void> writeSequence(const std::filesystem::path& folder, const cv::Mat& marker,
                                     const SequenceRequest& request)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return platform::Error{"cannot create the folder " + folder.string() + ": " + ec.message()};
    // A different seed from the noise generator's, so that backdrop and noise do not start from
    // the same random values.
    const cv::Mat back = backdropFor(request.motion, request.size, request.seed + 1000);
    // One generator runs through all frames in order, so the noise differs from frame to frame yet
    // repeats for the same request.
    cv::RNG rng(request.seed);
    std::string truth;
    const auto plans = planSequence(request, marker.size());
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const cv::Mat frame = renderFrame(marker, back, plans[i], rng);
        char name[32];
        std::snprintf(name, sizeof name, "%04zu.png", i);
        if (auto written = writePicture(folder / name, frame); !written)
            return written;
        truth += truthLine(int(i), plans[i], marker.size(), request.size) + "\n";
    }
    // Written last, so a run that fails midway leaves its frames without a new truth file.
    return writeWhole(folder / "truth.jsonl", truth);
}

} // namespace sequences
