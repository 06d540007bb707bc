#pragma once
// Our own marker pictures for tests and benchmarks: textured all over and rich in corners, the same
// picture for the same seed. Also the plain and repetitive pictures that a marker should not be.

#include <opencv2/core.hpp>

namespace sequences {

cv::Mat texturedMarker(int width, int height, unsigned seed);
// A chequerboard: many corners, all alike.
cv::Mat chequeredMarker(int width, int height, int squares);
// One flat colour with a soft gradient.
cv::Mat plainMarker(int width, int height);
// A poster with little on it: a title and a few large flat shapes on a pale ground, the kind of
// marker that rates about 30 and has few corners to follow.
cv::Mat sparseMarker(int width, int height, unsigned seed);
// A backdrop for the frames, busy but unlike any marker.
cv::Mat backdrop(cv::Size size, unsigned seed);
// A brick wall with grain: sharp corners everywhere, which optical flow follows as readily as a marker.
cv::Mat wallBackdrop(cv::Size size, unsigned seed);

} // namespace sequences
