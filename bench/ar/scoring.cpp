#include "scoring.h"

#include <algorithm>
#include <cmath>

namespace arbench {

namespace {

constexpr double kGoneShare = 0.2; // below this share in view a tracker may drop the marker
constexpr double kBackShare = 0.5; // from this share back in view it should have found it again

double staticJitter(const std::vector<Report>& reports)
{
    // Spread of each corner coordinate over the frames, averaged over the eight coordinates.
    double total = 0;
    int used = 0;
    for (int k = 0; k < 4; ++k) {
        for (int axis = 0; axis < 2; ++axis) {
            double sum = 0, sum2 = 0;
            int n = 0;
            for (const auto& r : reports) {
                if (!r.corners)
                    continue;
                const double v = axis ? (*r.corners)[k].y : (*r.corners)[k].x;
                sum += v;
                sum2 += v * v;
                ++n;
            }
            if (n > 1) {
                total += std::sqrt(std::max(0.0, sum2 / n - (sum / n) * (sum / n)));
                ++used;
            }
        }
    }
    return used ? total / used : 0;
}

} // namespace

double cornerError(const Corners& reported, const sequences::FramePlan& plan, cv::Size marker)
{
    const auto truth = sequences::frameCorners(plan, marker);
    // Root of the mean squared corner distance: four corners each off by (3, 4) give an error of
    // 5.
    double sum = 0;
    for (int k = 0; k < 4; ++k)
        sum += std::pow(cv::norm(truth[k] - reported[k]), 2);
    return std::sqrt(sum / 4);
}

Score score(const Sequence& sequence, const std::vector<Report>& reports)
{
    Score s;
    const cv::Size frame = sequence.frames.front().size();
    bool gone = false;  // the marker was (nearly) out of view since the last re-acquisition
    int back = -1;      // the frame half of it was back in view
    bool cameBack = true;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const double visible = sequences::visibleShare(sequence.plans[i], sequence.marker, frame);
        const double error = reports[i].corners && visible > 0.0
                                 ? cornerError(*reports[i].corners, sequence.plans[i], sequence.marker)
                                 : 1e9;
        const bool good = error <= 5.0;
        if (reports[i].tracked && error > 20.0)
            ++s.trackedOver20;
        if (reports[i].extended && error > 10.0)
            ++s.extendedOver10;
        if (visible == 0.0) {
            ++s.outOfView;
            s.reportedOut += reports[i].corners ? 1 : 0;
        } else if (visible >= kBackShare) {
            ++s.inView;
            s.within5 += good ? 1 : 0;
        }
        if (visible < kGoneShare && !gone) {
            gone = true;
            back = -1;
        }
        if (gone && back < 0 && visible >= kBackShare) {
            back = int(i);
            cameBack = false;
        }
        if (back >= 0 && good) {
            s.reacquireFrames = std::max(s.reacquireFrames, int(i) - back);
            cameBack = true;
            gone = false;
            back = -1;
        }
    }
    if (!cameBack)
        s.reacquireFrames = -1;
    if (sequence.motion == sequences::Motion::Static)
        s.jitter = staticJitter(reports);
    return s;
}

} // namespace arbench
