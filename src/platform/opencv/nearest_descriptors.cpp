#include "platform/opencv/nearest_descriptors.h"

#include "platform/check.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace platform::opencv {

namespace {

// Descriptors as 64-bit words, each row padded with zeros to whole words (zeros add no distance).
std::vector<std::uint64_t> words(const cv::Mat& rows, int perRow)
{
    std::vector<std::uint64_t> out(std::size_t(rows.rows) * perRow, 0);
    for (int r = 0; r < rows.rows; ++r)
        std::memcpy(out.data() + std::size_t(r) * perRow, rows.ptr(r), std::size_t(rows.cols));
    return out;
}

// On x86 the same loop is built twice, with and without the popcount instruction, and the one the
// processor has is chosen when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VILMORA_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define VILMORA_POPCOUNT_CLONES
#endif

VILMORA_POPCOUNT_CLONES
void scan(const std::uint64_t* query, int queries, const std::uint64_t* train, int trains, int perRow, TwoNearest* out)
{
    for (int q = 0; q < queries; ++q) {
        const std::uint64_t* a = query + std::size_t(q) * perRow;
        int best = INT_MAX, second = INT_MAX, at = -1;
        for (int t = 0; t < trains; ++t) {
            const std::uint64_t* b = train + std::size_t(t) * perRow;
            int d = 0;
            for (int w = 0; w < perRow; ++w)
                d += __builtin_popcountll(a[w] ^ b[w]);
            if (d < best) {
                second = best;
                best = d;
                at = t;
            } else if (d < second) {
                second = d;
            }
        }
        out[q] = {at, best, second};
    }
}

} // namespace

std::vector<TwoNearest> twoNearest(const cv::Mat& query, const cv::Mat& train)
{
    std::vector<TwoNearest> out(std::size_t(query.rows));
    if (query.empty() || train.rows < 2)
        return out;
    VILMORA_CHECK(query.depth() == CV_8U && train.depth() == CV_8U && query.cols == train.cols);
    const int perRow = (query.cols + 7) / 8;
    const auto q = words(query, perRow);
    const auto t = words(train, perRow);
    scan(q.data(), query.rows, t.data(), train.rows, perRow, out.data());
    return out;
}

} // namespace platform::opencv
