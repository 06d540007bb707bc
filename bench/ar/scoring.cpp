/*
 * Compares the reported corners with the planned ones frame by frame, then sums up visibility,
 * recovery and jitter. Report i belongs to plan i, and the sequence needs at least one frame.
 */
#include "scoring.h"

#include <cmath>

namespace arbench {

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

Score score(const Sequence& sequence, const std::vector<std::optional<Corners>>& reports)
{
    Score s;
    const cv::Size frame = sequence.frames.front().size();
    bool gone = false;
    int back = -1;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const double visible = sequences::visibleShare(sequence.plans[i], sequence.marker, frame);
        const bool good = reports[i] && cornerError(*reports[i], sequence.plans[i], sequence.marker) <= 5.0;
        // Frames showing more than nothing but less than half of the marker count on neither side.
        if (visible == 0.0) {
            gone = true;
            ++s.outOfView;
            s.reportedOut += reports[i] ? 1 : 0;
        } else if (visible >= 0.5) {
            ++s.inView;
            s.within5 += good ? 1 : 0;
        }
        // Set once, at the first full view after an absence. Full view at frame 40 and a good
        // report at 43 give 3.
        if (gone && back < 0 && visible == 1.0)
            back = int(i);
        if (back >= 0 && s.reacquireFrames < 0 && good)
            s.reacquireFrames = int(i) - back;
    }
    if (sequence.motion == sequences::Motion::Static) {
        // Spread of each corner coordinate over the frames, averaged over the eight coordinates.
        double total = 0;
        int used = 0;
        for (int k = 0; k < 4; ++k) {
            for (int axis = 0; axis < 2; ++axis) {
                double sum = 0, sum2 = 0;
                int n = 0;
                for (const auto& r : reports) {
                    if (!r)
                        continue;
                    const double v = axis ? (*r)[k].y : (*r)[k].x;
                    sum += v;
                    sum2 += v * v;
                    ++n;
                }
                // A single value has no spread. The clamp below stops rounding from putting a
                // negative number under the root.
                if (n > 1) {
                    total += std::sqrt(std::max(0.0, sum2 / n - (sum / n) * (sum / n)));
                    ++used;
                }
            }
        }
        s.jitter = used ? total / used : 0;
    }
    return s;
}

} // namespace arbench
