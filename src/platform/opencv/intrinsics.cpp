/*
 * Gets the focal lengths and principal point either from a field of view, with the principal point
 * at the picture's centre, or from four numbers in a text. The parser is strict: spaces may stand
 * around the numbers, but a missing value or anything left over is an error.
 */
#include "platform/opencv/intrinsics.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace platform::opencv {

Intrinsics intrinsicsFromFieldOfView(double horizontalDegrees, int width, int height)
{
    // Dividing by 360 halves the angle and turns it into radians at once. For 90 degrees across
    // 640 pixels, f is 320 / tan(45 degrees) = 320. The angle must lie between 0 and 180 degrees.
    const double f = (width / 2.0) / std::tan(horizontalDegrees * std::numbers::pi / 360.0);
    return {f, f, width / 2.0, height / 2.0};
}

Result<Intrinsics> parseIntrinsics(std::string_view text)
{
    double values[4];
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        // from_chars does not skip leading spaces itself. It also ignores the locale, so the
        // decimal sign is always a point.
        while (p < end && *p == ' ')
            ++p;
        const auto [next, ec] = std::from_chars(p, end, values[i]);
        // from_chars accepts "inf" and "nan", hence the check for a finite value.
        if (ec != std::errc() || !std::isfinite(values[i]))
            return Error{"camera intrinsics must be four numbers fx,fy,cx,cy; got \"" + std::string(text) + "\""};
        p = next;
        while (p < end && *p == ' ')
            ++p;
        if (i < 3) {
            if (p == end || *p != ',')
                return Error{"camera intrinsics must be four numbers fx,fy,cx,cy; got \"" + std::string(text) + "\""};
            ++p;
        }
    }
    // Catches a fifth number, a trailing comma or a unit such as "px" after the last value.
    if (p != end)
        return Error{"camera intrinsics must be four numbers fx,fy,cx,cy; got \"" + std::string(text) + "\""};
    // Only the focal lengths are limited; the principal point may be any finite position, even
    // outside the picture.
    if (values[0] <= 0 || values[1] <= 0)
        return Error{"camera focal lengths must be above 0"};
    return Intrinsics{values[0], values[1], values[2], values[3]};
}

} // namespace platform::opencv
