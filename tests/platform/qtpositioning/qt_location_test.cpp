// The Qt Positioning adapter: a recorded NMEA route replayed, fixes handed in by a script, and the
// failures a user can cause (a missing route file).

#include "platform/qtpositioning/qt_location.h"

#include "fakes/capturing_log.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using platform::LocationFix;
using platform::LocationStatus;
using platform::qtpositioning::LocationOptions;
using platform::qtpositioning::QtLocation;

// Each test builds its own QtLocation over a capturing log, calls start(), and then checks
// status(), lastFix() and what the subscribers received. Fixes come either from a recorded route,
// which needs Qt's event loop to run, or straight from setFix(). A subscriber counts only while
// its subscription object is held, so the tests keep the returned value in a local.
TEST(QtLocation, ReplaysAnNmeaRouteInOrder)
{
    fakes::CapturingLog log;
    QtLocation location(log, LocationOptions{std::filesystem::path(VILMORA_TEST_FIXTURES) / "location" / "curta.nmea", false});
    std::vector<LocationFix> fixes;
    const auto subscription = location.onPositionChanged([&](const LocationFix& fix) { fixes.push_back(fix); });
    location.start();
    EXPECT_NE(location.status(), LocationStatus::Failed);
    // The route is replayed through Qt events, so nothing arrives unless the loop processes them;
    // 1000 rounds of 5 ms give it at least five seconds.
    for (int i = 0; i < 1000 && fixes.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QCoreApplication::processEvents();
    }
    ASSERT_GE(fixes.size(), 2u);
    EXPECT_NEAR(fixes[0].lat, 40.64, 1e-6);
    EXPECT_NEAR(fixes[0].lng, -8.65, 1e-6);
    // NMEA writes latitude as degrees and minutes: 0.01 minute is 0.01 / 60, about 0.000167
    // degrees, well above the 1e-6 tolerance, so a repeated first fix would fail here.
    EXPECT_NEAR(fixes[1].lat, 40.64 + 0.01 / 60, 1e-6);
    EXPECT_EQ(location.status(), LocationStatus::Running);
    // One round of events may deliver more than two fixes, hence back() and not fixes[1].
    EXPECT_NEAR(location.lastFix()->lat, fixes.back().lat, 1e-9);
}

TEST(QtLocation, AMissingRouteFileFailsWithItsName)
{
    fakes::CapturingLog log;
    QtLocation location(log, LocationOptions{"/no/such/route.nmea", false});
    location.start();
    // No events are processed here, so the failure has to be known by the time start() returns.
    EXPECT_EQ(location.status(), LocationStatus::Failed);
    EXPECT_TRUE(log.containsPart("cannot open the NMEA route /no/such/route.nmea"));
}

TEST(QtLocation, ScriptedFixesReachEverySubscriberUntilItLeaves)
{
    fakes::CapturingLog log;
    QtLocation location(log, LocationOptions{std::nullopt, false});
    EXPECT_TRUE(location.isEnabledByUser());
    location.start();
    EXPECT_EQ(location.status(), LocationStatus::Initializing);
    EXPECT_FALSE(location.lastFix());

    int first = 0, second = 0;
    auto a = location.onPositionChanged([&](const LocationFix&) { ++first; });
    const auto b = location.onPositionChanged([&](const LocationFix&) { ++second; });
    location.setFix({40.6405, -8.6538, 0, 12});
    // Dropping the subscription ends delivery to the first callback only: it saw one fix, the
    // second saw both.
    a.reset();
    location.setFix({40.6410, -8.6540, 0, 8});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(location.status(), LocationStatus::Running);
    EXPECT_DOUBLE_EQ(location.lastFix()->accuracy, 8);
}

} // namespace
