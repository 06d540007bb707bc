/*
 * Converts between longitude/latitude and a square world that doubles in width with each zoom
 * level, and measures scale and distance. The functions keep no state.
 */
#include "platform/tilemap/mercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::tilemap {

namespace {

constexpr double kEarthRadiusKm = 6371.0;
constexpr double kEquatorMetres = 40075016.686;

double worldSize(double zoom) { return kTileUnits * std::exp2(zoom); }
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double orZero(double value) { return std::isnan(value) ? 0.0 : value; }

} // namespace

// At zoom 1 the world is 1024 units wide, so longitude 0, latitude 0 lands at 512, 512. Latitude
// is clamped because y runs to infinity at the poles; longitude is not, so 190 degrees lies past
// the right edge.
glm::dvec2 project(GeoPoint point, double zoom)
{
    const double lat = radians(std::clamp(point.lat, -kMaxLatitude, kMaxLatitude));
    const double size = worldSize(zoom);
    const double x = (point.lng + 180.0) / 360.0 * size;
    const double y = (1.0 - std::log(std::tan(lat) + 1.0 / std::cos(lat)) / std::numbers::pi) / 2.0 * size;
    return {x, y};
}

GeoPoint unproject(glm::dvec2 world, double zoom)
{
    const double size = worldSize(zoom);
    const double lng = world.x / size * 360.0 - 180.0;
    const double n = std::numbers::pi * (1.0 - 2.0 * world.y / size);
    const double lat = std::atan(std::sinh(n)) * 180.0 / std::numbers::pi;
    return {lng, lat};
}

double metresPerUnit(double lat, double zoom)
{
    // Mercator stretches with latitude, so one unit covers half as many metres at 60 degrees as at
    // the equator.
    return kEquatorMetres * std::cos(radians(std::clamp(lat, -kMaxLatitude, kMaxLatitude))) / worldSize(zoom);
}

DistanceKm distanceKm(GeoPoint a, GeoPoint b)
{
    const double lon1 = radians(static_cast<float>(a.lng));
    const double lat1 = radians(static_cast<float>(a.lat));
    const double lon2 = radians(static_cast<float>(b.lng));
    const double lat2 = radians(static_cast<float>(b.lat));
    const double dLon = lon1 - lon2;

    const double northSouth =
        kEarthRadiusKm * std::acos(std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2));
    auto alongParallel = [dLon](double lat) {
        const double s = std::sin(lat), c = std::cos(lat);
        // The cosine makes longitudes 179 and -179 two degrees apart, not 358.
        return std::abs(kEarthRadiusKm * std::acos(s * s + c * c * std::cos(dLon)));
    };
    const double eastWest = (alongParallel(lat1) + alongParallel(lat2)) / 2.0;
    // Rounding can push an acos argument just above 1 for equal points, which gives NaN; orZero
    // turns it into no distance.
    return {orZero(eastWest), orZero(northSouth)};
}

} // namespace platform::tilemap
