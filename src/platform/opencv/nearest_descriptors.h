#pragma once
// The two nearest binary descriptors by Hamming distance, by exhaustive search: what detection's
// ratio test needs and no more, without a general matcher's bookkeeping for every pair.

#include <opencv2/core.hpp>

#include <vector>

namespace platform::opencv {

struct TwoNearest {
    int best = -1;           // row of `train` nearest to the query row; -1 with fewer than two rows
    int bestDistance = 0;    // bits
    int secondDistance = 0;  // the next nearest row's, bits (ties with the best count as second)
};

// For every row of `query`, its two nearest rows of `train`; both 8-bit with the same width.
std::vector<TwoNearest> twoNearest(const cv::Mat& query, const cv::Mat& train);

} // namespace platform::opencv
