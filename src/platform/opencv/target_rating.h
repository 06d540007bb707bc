#pragma once
// How well a marker picture will be found and followed, 0 to 100, with the reason for a low score.

#include "platform/opencv/marker_model.h"

#include <string>

namespace platform::opencv {

struct TargetRating {
    int score = 0;      // 0..100
    std::string reason; // what lowers the score most, in a few words for authors
};

// From the model's features: how many corners, how evenly spread, how distinct from each other
// (a repeated pattern confuses matching) and how much contrast the picture has.
TargetRating rateMarker(const MarkerModel& model);

} // namespace platform::opencv
