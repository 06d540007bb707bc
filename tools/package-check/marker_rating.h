#pragma once
// How well a marker picture can be tracked, 0 (plain, nothing to hold on to) to 100 (rich, even detail).

#include "platform/image.h"

namespace vilmora::packagecheck {

inline constexpr int kMarkerWarningBelow = 50;

// FIXME: use the AR engine's own target rating once it is on main; until then this stands in for it,
// scoring how much of the picture carries strong, well-spread corners and edges.
int rateMarker(const platform::DecodedImage& picture);

} // namespace vilmora::packagecheck
