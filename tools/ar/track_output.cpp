/*
 * Formats the tracker's report on one frame as a single JSON object, without a line break.
 */
#include "track_output.h"

#include <cstdio>

namespace artools {

std::string statusName(platform::TargetStatus status)
{
    switch (status) {
    case platform::TargetStatus::Tracked: return "TRACKED";
    case platform::TargetStatus::ExtendedTracked: return "EXTENDED_TRACKED";
    case platform::TargetStatus::Limited: return "LIMITED";
    case platform::TargetStatus::NoPose: return "NO_POSE";
    }
    // Reached only by a value outside the four enumerators, which then reads as not tracked.
    return "NO_POSE";
}

// Builds the object piece by piece, with "detail" present only for a wrong scale: {"frame": 0,
// "status": "NO_POSE", "corners": null, "ms": 1.8}. The corners depend on report.corners alone,
// not on the status.
std::string trackLine(int frame, const platform::opencv::TargetReport& report, double milliseconds)
{
    std::string line = "{\"frame\": " + std::to_string(frame) + ", \"status\": \"" + statusName(report.status.status) + "\"";
    if (report.status.detail == platform::TargetStatusDetail::WrongScale)
        line += ", \"detail\": \"WRONG_SCALE\"";
    line += ", \"corners\": ";
    if (report.corners) {
        line += "[";
        for (std::size_t i = 0; i < report.corners->size(); ++i) {
            char text[64];
            std::snprintf(text, sizeof text, "%s[%.1f, %.1f]", i ? ", " : "", (*report.corners)[i].x,
                          (*report.corners)[i].y);
            line += text;
        }
        line += "]";
    } else {
        line += "null";
    }
    char tail[40];
    std::snprintf(tail, sizeof tail, ", \"ms\": %.1f}", milliseconds);
    return line + tail;
}

} // namespace artools
