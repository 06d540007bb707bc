/*
 * Checks the location command at two levels: the argument parser alone, over a table of accepted
 * and refused inputs, and the command registered in a script runner, where a good line hands a fix
 * to a callback and a bad one fails the script with its line and the parser's message.
 */
#include "runner/location_command.h"

#include "runner/script_runner.h"
#include "test_screen.h"

#include "fakes/temp_folder.h"
#include "platform/stdlib/file_storage.h"

#include <gtest/gtest.h>

namespace vilmora {
namespace {

TEST(LocationCommand, ReadsLatitudeLongitudeAndAccuracyOrSaysWhyNot)
{
    static const struct {
        std::vector<std::string> arguments;
        const char* error; // null: accepted
        // Refused rows leave these out; they become zero and the loop does not read them.
        double lat, lng, accuracy;
    } cases[] = {
        {{"40.6405", "-8.6538"}, nullptr, 40.6405, -8.6538, 5},
        {{"40.6405", "-8.6538", "12.5"}, nullptr, 40.6405, -8.6538, 12.5},
        {{"-90", "180", "0"}, nullptr, -90, 180, 0},
        {{"90.1", "0"}, "not a latitude (-90 to 90): 90.1"},
        {{"40", "-180.5"}, "not a longitude (-180 to 180): -180.5"},
        {{"40,6", "8"}, "not a latitude (-90 to 90): 40,6"},
        {{"nan", "8"}, "not a latitude (-90 to 90): nan"},
        {{"40", "8", "-1"}, "not an accuracy in metres: -1"},
        {{"40"}, "location takes LAT LON [ACCURACY_M]"},
    };
    // The rows pin the edges: -90, 180 and an accuracy of 0 are accepted, a missing accuracy
    // becomes 5, and a decimal comma or nan is refused.
    for (const auto& c : cases) {
        const auto fix = parseLocationArguments(c.arguments);
        if (c.error) {
            ASSERT_FALSE(fix) << c.arguments[0];
            EXPECT_EQ(fix.message(), c.error);
            continue;
        }
        ASSERT_TRUE(fix) << fix.message();
        EXPECT_DOUBLE_EQ(fix->lat, c.lat);
        EXPECT_DOUBLE_EQ(fix->lng, c.lng);
        EXPECT_DOUBLE_EQ(fix->accuracy, c.accuracy);
    }
}

TEST(LocationCommand, ScriptLinesMoveTheDeviceAndABadOneFailsTheScript)
{
    test::TestScreen screen;
    fakes::TempFolder folder;
    platform::stdlib::FileStorage storage{folder / "d", folder / "c", folder / "a"};
    fakes::FakeClock realClock;
    ScriptRunner runner(screen.engine, storage, realClock);
    std::vector<platform::LocationFix> fixes;
    addLocationCommand(runner, [&](const platform::LocationFix& fix) { fixes.push_back(fix); });

    ASSERT_TRUE(runner.load("location 40.64 -8.65\nlocation 40.65 -8.66 3\nlocation north 0"));
    screen.frame();
    // A single step runs both good lines and reaches the third, so two fixes have arrived by the
    // time it fails.
    EXPECT_EQ(runner.step(), ScriptState::Failed);
    ASSERT_EQ(fixes.size(), 2u);
    EXPECT_DOUBLE_EQ(fixes[1].lat, 40.65);
    EXPECT_DOUBLE_EQ(fixes[1].accuracy, 3);
    EXPECT_EQ(runner.report(), "line 3: location north 0\n  not a latitude (-90 to 90): north");
}

} // namespace
} // namespace vilmora
