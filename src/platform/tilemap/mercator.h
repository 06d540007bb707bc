#pragma once
// Web Mercator arithmetic of the tile map: longitude/latitude to world units at a zoom level and
// back, tile numbers, ground resolution, and the app's own point-to-point distance.

#include "platform/map.h"

#include <glm/vec2.hpp>

namespace platform::tilemap {

// Size of one tile in canvas units (a 256-pixel tile shown at about twice its size on a phone).
constexpr double kTileUnits = 512.0;
constexpr double kMaxLatitude = 85.05112878; // the square world of Web Mercator
constexpr int kMinZoom = 1;
constexpr int kMaxZoom = 19;

// World position in canvas units at `zoom` (fractional zooms scale continuously), x east, y south.
glm::dvec2 project(GeoPoint point, double zoom);
GeoPoint unproject(glm::dvec2 world, double zoom);
// Metres on the ground per canvas unit at a latitude.
double metresPerUnit(double lat, double zoom);

// The distance vector between two points, east-west and north-south in kilometres, on a sphere of
// radius 6371 km with the inputs taken at single precision: north-south is the great-circle distance
// between the two latitudes, east-west the mean of the along-parallel distances at each latitude;
// a component that is not a number counts as 0.
DistanceKm distanceKm(GeoPoint a, GeoPoint b);

} // namespace platform::tilemap
