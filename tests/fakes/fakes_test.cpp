// The hand-advanced clock keeps its three readings in step, and the captured log keeps lines in order.
#include "fakes/capturing_log.h"
#include "fakes/fake_clock.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Drives the fake clock and the capturing log directly, with no engine or app around them. The
// clock's UTC and local readings are set a day's length apart, less a second, so each must advance
// from its own start and not be derived from the other.
TEST(FakeClock, AdvanceMovesEveryReadingAndRollsTheCalendar)
{
    fakes::FakeClock clock;
    clock.setUtc(std::chrono::sys_days{std::chrono::year{2024} / 12 / 31});
    clock.setLocal({2024, 12, 31, 23, 59, 59});
    // The half second is kept although the local second still reads 59; the next half completes it
    // and carries through minute, hour, day, month and year.
    clock.advance(0.5);
    EXPECT_EQ(clock.localNow().second, 59);
    clock.advance(0.5);
    const platform::LocalDateTime t = clock.localNow();
    EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}), (std::array{2025, 1, 1, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(clock.seconds(), 1.0);
    EXPECT_EQ(clock.utcNow(), std::chrono::sys_days{std::chrono::year{2024} / 12 / 31} + std::chrono::seconds{1});
}

TEST(CapturingLog, KeepsLinesInOrderWithTheirLevels)
{
    fakes::CapturingLog log;
    log.info("a");
    log.error("b");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], (fakes::CapturingLog::Line{platform::LogLevel::Error, "b"}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "b"));
    EXPECT_FALSE(log.contains(platform::LogLevel::Info, "b"));
    EXPECT_TRUE(log.containsPart("b"));
    EXPECT_EQ(log.count(platform::LogLevel::Info), 1u);
}

} // namespace
