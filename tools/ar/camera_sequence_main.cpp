// vilmora-camera-sequence: synthetic camera sequences of a marker with their ground truth, and our
// own marker pictures.

#include "platform/opencv/marker_model.h"
#include "sequences/marker_picture.h"
#include "sequences/sequence_writer.h"
#include "tool_options.h"

#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgcodecs.hpp>

#include <iostream>

// Turns the command line into either one drawn marker picture or one or more filmed sequences.
// o.marker serves both forms: in the first it is the path to write, in the second the picture to
// read, which is decoded once and then filmed for each requested motion. Written paths go to
// standard output and failures to standard error, so a script can read the output. The first
// failure ends the run with 1, and folders finished before it stay on disk.
int main(int argc, char** argv)
{
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR); // our own messages say what failed
    const auto parsed = artools::parseSequenceOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto stop = platform::cli::stopStatus("vilmora-camera-sequence", parsed, artools::sequenceHelp()))
        return *stop;
    const artools::SequenceOptions& o = parsed->options;
    if (o.make == artools::SequenceOptions::Make::Marker) {
        using Kind = artools::SequenceOptions::MarkerKind;
        // The chequered marker takes no seed; its 8 squares across a width of 480 come out 60
        // pixels wide.
        const cv::Mat picture = o.kind == Kind::Textured    ? sequences::texturedMarker(o.size.width, o.size.height, o.seed)
                                : o.kind == Kind::Chequered ? sequences::chequeredMarker(o.size.width, o.size.height, 8)
                                : o.kind == Kind::Sparse    ? sequences::sparseMarker(o.size.width, o.size.height, o.seed)
                                                            : sequences::plainMarker(o.size.width, o.size.height);
        if (auto written = sequences::writePicture(o.marker, picture); !written) {
            std::cerr << "vilmora-camera-sequence: " << written.message() << "\n";
            return 1;
        }
        std::cout << o.marker.string() << "\n";
        return 0;
    }
    const auto bytes = platform::opencv::readPictureFile(o.marker);
    if (!bytes) {
        std::cerr << "vilmora-camera-sequence: " << bytes.message() << "\n";
        return 1;
    }
    cv::Mat marker;
    // Bytes that do not decode can end in an exception or in an empty matrix. Swallowing the
    // exception leaves marker empty, so the one check below handles both.
    try {
        marker = cv::imdecode(*bytes, cv::IMREAD_COLOR);
    } catch (const cv::Exception&) {
    }
    if (marker.empty()) {
        std::cerr << "vilmora-camera-sequence: " << o.marker.string() << " is not a picture that can be decoded\n";
        return 1;
    }
    for (const auto motion : o.motions) {
        // With several motions each needs its own subfolder, or their frames, all numbered from
        // 0000.png, would overwrite each other.
        const auto folder = o.motions.size() == 1 ? o.out : o.out / std::string(sequences::motionName(motion));
        const sequences::SequenceRequest request{motion, o.frames, o.size, o.seed};
        if (auto written = sequences::writeSequence(folder, marker, request); !written) {
            std::cerr << "vilmora-camera-sequence: " << written.message() << "\n";
            return 1;
        }
        std::cout << folder.string() << "\n";
    }
    return 0;
}
