#pragma once
// Camera intrinsics: focal lengths and principal point in pixels, from a setting or a field of view.

#include "platform/result.h"

#include <string_view>

namespace platform::opencv {

struct Intrinsics {
    double fx = 0, fy = 0, cx = 0, cy = 0;
};

// A camera with square pixels whose picture spans `horizontalDegrees` across `width` pixels.
Intrinsics intrinsicsFromFieldOfView(double horizontalDegrees, int width, int height);

// "fx,fy,cx,cy" in pixels (decimal point "."), e.g. "554.3,554.3,320,240".
Result<Intrinsics> parseIntrinsics(std::string_view text);

} // namespace platform::opencv
