#pragma once
// The command lines of vilmora-track, vilmora-marker-check and vilmora-camera-sequence: options as
// "--name VALUE" or "--name=VALUE", checked whole before anything runs.

#include "platform/cli/option_table.h"
#include "platform/opencv/intrinsics.h"
#include "platform/result.h"
#include "sequences/sequence_plan.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace artools {

struct TrackOptions {
    std::filesystem::path target;
    double widthMetres = 0;
    std::string sequence; // a folder of pictures or a video file
    std::optional<platform::opencv::Intrinsics> intrinsics;
    double fieldOfViewDegrees = 60;
    bool background = false; // detection on a worker thread, as in the app
    std::optional<double> fps; // play in real time at this many frames a second (detection in the background)
};

struct MarkerCheckOptions {
    std::vector<std::filesystem::path> pictures;
};

struct SequenceOptions {
    enum class Make { Sequence, Marker };
    Make make = Make::Sequence;
    std::filesystem::path marker;      // the marker picture to film, or the picture to draw
    std::filesystem::path out;         // the sequence's folder
    std::vector<sequences::Motion> motions; // one folder each under `out` when more than one
    enum class MarkerKind { Textured, Chequered, Plain, Sparse };
    MarkerKind kind = MarkerKind::Textured;
    int frames = 60;
    cv::Size size{640, 480};
    unsigned seed = 1;
};

// What a command line amounts to: run, print the help, or stop with the message.
template <typename T>
using Parsed = platform::cli::Parsed<T>;

platform::Result<Parsed<TrackOptions>> parseTrackOptions(const std::vector<std::string>& args);
platform::Result<Parsed<MarkerCheckOptions>> parseMarkerCheckOptions(const std::vector<std::string>& args);
platform::Result<Parsed<SequenceOptions>> parseSequenceOptions(const std::vector<std::string>& args);

// The --help texts, written from the same tables.
std::string trackHelp();
std::string markerCheckHelp();
std::string sequenceHelp();

} // namespace artools
