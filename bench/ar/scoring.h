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
    cv::Mat markerGray;          // the picture filmed, for the baselines
};

// What a method said about one frame: the corners, and whether it claimed full confidence (a
// baseline's every report does).
struct Report {
    std::optional<Corners> corners;
    bool tracked = false;
    bool extended = false; // EXTENDED_TRACKED: the tracker's claim that the pose holds though most is outside
};

struct Score {
    int inView = 0;          // frames with at least half the marker in view
    int within5 = 0;         // of those, frames reported with a corner RMS error of 5 px or less
    int trackedOver20 = 0;   // frames reported TRACKED more than 20 px off, anywhere in the sequence
    int extendedOver10 = 0;  // frames reported EXTENDED_TRACKED more than 10 px off
    int outOfView = 0;       // frames without any of the marker
    int reportedOut = 0;     // of those, frames with a report anyway (a ghost)
    int reacquireFrames = -1; // the longest wait, after the marker was (nearly) gone, from half of it
                              // back in view to a report within 5 px; -1 when it never came back
    double jitter = 0;       // static: standard deviation of the reported corners, px
};

double cornerError(const Corners& reported, const sequences::FramePlan& plan, cv::Size marker);
Score score(const Sequence& sequence, const std::vector<Report>& reports);

} // namespace arbench
