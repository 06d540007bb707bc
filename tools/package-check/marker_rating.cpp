#include "marker_rating.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace vilmora::packagecheck {

int rateMarker(const platform::DecodedImage& picture)
{
    // Work on a grey picture of at most ~256 pixels across, as a tracker would on a camera frame.
    const int step = std::max(1, std::max(picture.width, picture.height) / 256);
    const int w = picture.width / step;
    const int h = picture.height / step;
    if (w < 8 || h < 8)
        return 0;
    std::vector<int> grey(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * step * picture.width + static_cast<std::size_t>(x) * step) * 4;
            grey[static_cast<std::size_t>(y) * w + x] =
                (picture.rgba[at] * 299 + picture.rgba[at + 1] * 587 + picture.rgba[at + 2] * 114) / 1000;
        }
    // Corner-like points: strong change both across and along; counted per cell of a 4×4 grid so that
    // detail bunched in one place scores less than detail spread over the picture.
    int corners = 0;
    int cells[16] = {};
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            const auto g = [&](int dx, int dy) { return grey[static_cast<std::size_t>(y + dy) * w + (x + dx)]; };
            const int gx = std::abs(g(1, 0) - g(-1, 0));
            const int gy = std::abs(g(0, 1) - g(0, -1));
            if (gx > 40 && gy > 40) {
                ++corners;
                ++cells[(y * 4 / h) * 4 + (x * 4 / w)];
            }
        }
    const double density = static_cast<double>(corners) / (static_cast<double>(w) * h); // 0..1
    const int covered = static_cast<int>(std::count_if(std::begin(cells), std::end(cells), [](int c) { return c > 2; }));
    const double detail = std::min(1.0, density / 0.03); // 3 % corner pixels is plenty
    const double spread = covered / 16.0;
    return static_cast<int>(std::lround(100.0 * (0.6 * detail + 0.4 * spread) * std::sqrt(spread)));
}

} // namespace vilmora::packagecheck
