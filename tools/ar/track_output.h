#pragma once
// One line of vilmora-track's output for a frame's report.

#include "platform/opencv/tracking_core.h"

#include <string>

namespace artools {

std::string statusName(platform::TargetStatus status);
std::string trackLine(int frame, const platform::opencv::TargetReport& report, double milliseconds);

} // namespace artools
