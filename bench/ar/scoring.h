#pragma once
// Scores a run over a synthetic sequence against its ground truth.

#include "baselines.h"
#include "sequences/sequence_plan.h"

#include <optional>
#include <vector>

namespace arbench {

struct Sequence {
    sequences::Motion motion;
    cv::Size marker;
    std::vector<sequences::FramePlan> plans;
    std::vector<cv::Mat> frames; // grey
};

struct Score {
    int inView = 0;          // frames with at least half the marker in view
    int within5 = 0;         // of those, frames reported with a corner RMS error of 5 px or less
    int outOfView = 0;       // frames without any of the marker
    int reportedOut = 0;     // of those, frames with a report anyway
    int reacquireFrames = -1; // outofview: frames from the marker's full return to a good report
    double jitter = 0;       // static: standard deviation of the reported corners, px
};

double cornerError(const Corners& reported, const sequences::FramePlan& plan, cv::Size marker);
Score score(const Sequence& sequence, const std::vector<std::optional<Corners>>& reports);

} // namespace arbench
