// Feeds arbitrary command lines (one argument a line) to the AR tools' option parsers, and single
// lines to the camera, intrinsics and motion readers. Besides not crashing, a parsed track command
// line must hold a width above 0 and a non-empty sequence.
#include "command_line.h"
#include "platform/opencv/camera_address.h"
#include "platform/opencv/intrinsics.h"
#include "tool_options.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> args = fuzzing::argumentLines(data, size);
    if (auto track = artools::parseTrackOptions(args); track && !track->help) {
        if (!(track->options.widthMetres > 0) || !std::isfinite(track->options.widthMetres) || track->options.sequence.empty())
            std::abort();
    }
    (void)artools::parseSequenceOptions(args);
    (void)artools::parseMarkerCheckOptions(args);
    for (const auto& line : args) {
        if (auto address = platform::opencv::parseCameraAddress(line); address && address->kind == platform::opencv::CameraAddress::Kind::Device &&
                                                               address->deviceIndex > 63)
            std::abort();
        if (auto k = platform::opencv::parseIntrinsics(line); k && !(k->fx > 0 && k->fy > 0))
            std::abort();
        (void)sequences::parseMotion(line);
    }
    return 0;
}
