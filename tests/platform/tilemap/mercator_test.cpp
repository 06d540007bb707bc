/*
 * Checks the map's geometry against numbers worked out apart from it: distances split into
 * east-west and north-south kilometres, and the projection at a zoom and back. Distances are held
 * to 2 m, round trips to a billionth of a degree. distanceKm is expected to drop digits that a
 * float cannot hold, while project and unproject must keep them.
 */
#include "platform/tilemap/mercator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::tilemap {
namespace {

// About 111.19 km, so the 0.4 km case moves the latitude by about 0.0036 degrees.
constexpr double kKmPerDegreeLat = 6371.0 * 3.14159265358979 / 180.0;

TEST(Mercator, DistanceVectorAsTheAppMeasuresIt)
{
    const GeoPoint centre{-8.6538, 40.6405};
    // Both parts are lengths without a sign: 600 m south expects +0.6. The last case is 0.01 *
    // 111.19 * cos(40.6405) = 0.8438 km.
    static const struct {
        const char* what;
        GeoPoint other;
        double eastWest, northSouth; // km, to 1 m
    } cases[] = {
        {"the same point: acos of a hair above 1 is not a number and counts as 0", centre, 0.0, 0.0},
        {"400 m north", {centre.lng, centre.lat + 0.4 / kKmPerDegreeLat}, 0.0, 0.4},
        {"600 m south", {centre.lng, centre.lat - 0.6 / kKmPerDegreeLat}, 0.0, 0.6},
        {"0.01 degrees east: along the parallel", {centre.lng + 0.01, centre.lat}, 0.8438, 0.0},
    };
    for (const auto& c : cases) {
        const DistanceKm d = distanceKm(centre, c.other);
        EXPECT_NEAR(d.eastWest, c.eastWest, 0.002) << c.what;
        EXPECT_NEAR(d.northSouth, c.northSouth, 0.002) << c.what;
        EXPECT_FALSE(std::isnan(d.eastWest) || std::isnan(d.northSouth)) << c.what;
    }
    // 400 m north is within the 0.5 km rule, 600 m is not.
    const auto length = [](DistanceKm d) { return std::hypot(d.eastWest, d.northSouth); };
    EXPECT_LT(length(distanceKm(centre, cases[1].other)), 0.5);
    EXPECT_GT(length(distanceKm(centre, cases[2].other)), 0.5);
}

TEST(Mercator, InputsAreTakenAtSinglePrecision)
{
    // Two longitudes that differ below float resolution at this magnitude are the same point.
    const DistanceKm d = distanceKm({-8.65380001, 40.6405}, {-8.65380002, 40.6405});
    EXPECT_EQ(d.eastWest, 0.0);
    EXPECT_EQ(d.northSouth, 0.0);
}

TEST(Mercator, ProjectionRoundTripsAndPutsTheOriginInTheMiddle)
{
    // Zoom 1 is two tiles wide and high, so the middle lies one tile from each edge.
    const glm::dvec2 middle = project({0, 0}, 1);
    EXPECT_NEAR(middle.x, kTileUnits, 1e-9);
    EXPECT_NEAR(middle.y, kTileUnits, 1e-9);
    for (const GeoPoint p : {GeoPoint{-8.6538, 40.6405}, GeoPoint{151.2, -33.86}, GeoPoint{-179.9, 84.9}}) {
        const GeoPoint back = unproject(project(p, 16.3), 16.3);
        EXPECT_NEAR(back.lng, p.lng, 1e-9);
        EXPECT_NEAR(back.lat, p.lat, 1e-9);
    }
    // The tile of Aveiro's canals at zoom 16.
    const glm::dvec2 aveiro = project({-8.6538, 40.6405}, 16) / kTileUnits;
    // Column: (-8.6538 + 180) / 360 * 65536 = 31192.6, cut to 31192.
    EXPECT_EQ(static_cast<int>(aveiro.x), 31192);
    EXPECT_EQ(static_cast<int>(aveiro.y), 24657);
}

} // namespace
} // namespace platform::tilemap
