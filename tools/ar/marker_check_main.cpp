// vilmora-marker-check: rates pictures as printed markers, one line per picture.

#include "platform/opencv/marker_model.h"
#include "platform/opencv/target_rating.h"
#include "tool_options.h"

#include <opencv2/core/utils/logger.hpp>

#include <iostream>

// Reads each named picture, builds a marker model from it and prints the model's rating out of
// 100. A picture that fails is reported on standard error and the loop goes on, so one bad file
// does not hide the ratings of the others; the exit status is then 1.
int main(int argc, char** argv)
{
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_ERROR); // our own messages say what failed
    const auto parsed = artools::parseMarkerCheckOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto stop = platform::cli::stopStatus("vilmora-marker-check", parsed, artools::markerCheckHelp()))
        return *stop;
    int status = 0;
    for (const auto& picture : parsed->options.pictures) {
        const auto bytes = platform::opencv::readPictureFile(picture);
        // A read error is carried over into the model's result, so the one check below reports
        // both kinds of failure.
        auto model = bytes ? platform::opencv::makeMarkerModel(*bytes)
                           : platform::Result<platform::opencv::MarkerModel>(bytes.error());
        if (!model) {
            std::cerr << "vilmora-marker-check: " << picture.string() << ": " << model.message() << "\n";
            status = 1;
            continue;
        }
        const auto rating = platform::opencv::rateMarker(*model);
        std::cout << picture.string() << ": " << rating.score << "/100 " << rating.reason << "\n";
    }
    return status;
}
